#pragma once

#include "service/records/Account.h"
#include "service/records/Note.h"
#include "service/records/Notification.h"
#include "service/records/Profile.h"
#include "service/records/Reminder.h"
#include "service/records/UserOPTIONS.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zavo {

/// What the pages and the requests of one run share.
struct Session
{
    /// Forgets all that belongs to the previous user and company. What a sign-in sets, and Sleeptime, stay.
    void dropUser();

    /// The list for a ProfileFieldType value. An unknown one counts as an industry subclass.
    QList<ProfileList> &profileChoices(int fieldType);

    QString CurrentToken;
    QString CurrentLang = QStringLiteral("en-US");
    QString CurrentUserName;
    std::optional<ZAVOUser> CurrentUser;
    QDateTime Sleeptime = QDate::currentDate().startOfDay();
    /// Counts the calls of dropUser(), so that a late reply can tell that its user has gone.
    int userEpoch = 0;

    std::optional<CompanyUser> CurrentCompany;
    std::optional<UserOPTIONS> CurrentOptions;
    QList<FilterPair> CustFilters; ///< The choices of the account's customer filter.

    QString CurrentCustID;
    QString CurrentCustName;
    QString CurrentCustFilter; ///< Not a filter: the search text of the customers tab.
    bool CurrentCustIsProspect = false;
    QSet<QString> prospectIds; ///< The prospects among the customer names that were loaded last.
    int UpdateCustList = 0;    ///< 1 asks the main page to reload the names.

    QString CurrentProdID;
    QString CurrentProdName;
    QString CurrentProdFilter; ///< The search text of the products tab.
    int UpdateProdList = 0;

    int HiddenZAVOs = 0;
    ZAVONote CurrentNote;
    std::optional<Reminder> CurrentReminder;
    bool ShowCurrentReminders = false;

    std::shared_ptr<NTF> CurrentNTF; ///< The very object that the notification page edits.
    std::optional<NTFRecipient> CurrentSender;
    std::optional<QList<NTFRecipient>> NTFRecipients;
    int NTFunRead = 0;
    int NTFRead = 0;
    int NTFSent = 0;
    int NTFDraft = 0;

    // The headers of the grid and drill-down replies that were read last.
    QStringList ColumnTextHeaders;
    QStringList ColumnIDHeaders;
    QStringList ColumnDDTextHeaders;
    QStringList ColumnProdTextHeaders;
    QStringList ColumnProdIDHeaders;
    QStringList ColumnProdDDTextHeaders;

    // The profile choices for a private customer, then those for a business.
    QList<ProfileList> ISex, IEstInc, IAge, IEmpStat, IFamStat, ILocate, IDepChild, IGrpThree, IGrpTwo, IGrpOne;
    QList<ProfileList> GrpThree, GrpTwo, GrpOne, Locate, IndClass, IndSubClass, NumStaff, EstTurn, BusType;
    QList<ProfileList> ThisSubClass;
    QList<ProfileList> ThisCustClass; ///< The current customer's own values.
};

} // namespace zavo
