#pragma once

#include "service/records/Account.h"
#include "service/records/Activity.h"
#include "service/records/Analysis.h"
#include "service/records/CustomerContact.h"
#include "service/records/Lists.h"
#include "service/records/Note.h"
#include "service/records/Notification.h"
#include "service/records/Profile.h"
#include "service/records/Push.h"
#include "service/records/QuickContact.h"
#include "service/records/Reminder.h"
#include "service/transport/Failure.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <stop_token>

namespace zavo {

/// An operation under way. It never throws: after a failure its value is a placeholder that says what went wrong.
template<typename T>
using Pending = QCoro::Task<Outcome<T>>;

/// The analysis service, one operation a server call. A request is built and sent before the call returns.
class IRestService
{
public:
    virtual ~IRestService() = default;

    /// Fails every request under way before it returns, and every later one, so that handlers wind up at shutdown.
    virtual void abortRequests() = 0;
    /// Fails every request under way before it returns.
    virtual void cancelRequests() = 0;
    virtual int pendingRequests() const = 0;

    // Sign-in and account
    /// Throws an Error when the sign-in is refused or fails. A stop drops its connection.
    virtual QCoro::Task<ZAVOUser> GetLogin(User TryUser, std::stop_token stop = {}) = 0;
    virtual Pending<CompanyUser> GetCompanyUser() = 0;
    virtual Pending<QList<FilterPair>> GetFilterList() = 0;
    virtual Pending<QString> UpdateFilter(const QString &NewCustFilter) = 0;
    virtual Pending<QString> UpdateCurrentLangAsync(const QString &Para1) = 0;
    /// Gives the reply as JSON text, for wasUpdated().
    virtual Pending<QString> UpdateZAVOOptionAsync(const ZAVOOption &ThisOption) = 0;
    virtual Pending<QString> GetXeroInfo(const QString &token) = 0;
    virtual Pending<int> InsertRego(int RegoType, const UserRegistration &NewRego) = 0;
    virtual Pending<int> RegisterNewCompanyUser(const UserRegistration &user) = 0;
    virtual Pending<std::optional<CompanyRegistrationDetails>> VerifyCompanyRegistration(const QString &email,
                                                                                         const QString &code) = 0;
    virtual Pending<bool> AddAdditionalCompanyUser(const QString &CoToken, const QString &email) = 0;
    virtual Pending<bool> ForgotPassword(const QString &CoToken, const QString &email) = 0;
    virtual Pending<bool> DisconnectAcct(bool deleteData) = 0;

    // Lists, names, favourites and prospects
    virtual Pending<QList<CustList>> RefreshDataAsync(const QString &FirstLetter) = 0;
    virtual Pending<QList<ProdList>> RefreshProdDataAsync(const QString &FirstLetter) = 0;
    virtual Pending<QList<CustNames>> GetCustNameAsync(const QString &CustInput) = 0;
    virtual Pending<QList<ProdNames>> GetProdNameAsync(const QString &ProdInput) = 0;
    virtual Pending<QList<CustList>> GetFavCustNameAsync() = 0;
    virtual Pending<QString> AddCustFavAsync(const QString &Para1) = 0;
    virtual Pending<QString> AddProdFavAsync(const QString &Para1) = 0;
    virtual Pending<QString> DelCustFavAsync(const QString &Para1) = 0;
    virtual Pending<QString> DelProdFavAsync(const QString &Para1) = 0;
    virtual Pending<QString> CreateProspectAsync(const QString &Para1) = 0;
    virtual Pending<QString> DeleteProspectAsync(const QString &Para1) = 0;

    // Analysis items
    virtual Pending<Analysis> GetZAVOAsync(const QString &CustID) = 0;
    virtual Pending<Analysis> GetProdZAVOAsync(const QString &ProdID) = 0;
    virtual Pending<bool> ShowZAVOItemsAsync(const QString &currentCustID) = 0;
    virtual Pending<int> UpdateHideItem(const QString &currentCustID, const ZAVOStrings &ThisZAVO) = 0;
    /// Not implemented: throws an Error at once.
    virtual QCoro::Task<> DeleteZAVOItemAsync(const QString &id) = 0;

    // Grids, graphs and drill-downs
    virtual Pending<Grid> GetGridAsync(const QString &CustID, int GridVal, int GridGrouping) = 0;
    virtual Pending<Grid> Get12GridAsync(const QString &CustID, int GridVal, int GridGrouping) = 0;
    virtual Pending<Grid> Get24GridAsync(const QString &CustID, int GridVal, int GridGrouping) = 0;
    virtual Pending<Grid> GetProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping) = 0;
    virtual Pending<Grid> Get12ProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping) = 0;
    virtual Pending<Grid> Get24ProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping) = 0;
    virtual Pending<QList<ZAVOGraph>> GetGraphAsync(const QString &CustID, int GridVal) = 0;
    virtual Pending<QList<ZAVOGraph>> GetProdGraphAsync(const QString &ProdID, int GridVal) = 0;
    virtual Pending<DrillDown> GetCellDDAsync(const QString &CustID, const QString &ProdName, const QString &Period,
                                              int GridGrouping) = 0;
    virtual Pending<DrillDown> GetProdCellDDAsync(const QString &ProdID, const QString &CustName, const QString &Period,
                                                  int GridGrouping) = 0;

    // Profiles and contacts
    virtual Pending<QList<ProfileList>> GetProfileList() = 0;
    virtual Pending<QList<ProfileList>> GetCustProfileList(const QString &CustID) = 0;
    virtual Pending<QString> UpdateCustProfileAsync(const ProfileList &ProfItem) = 0;
    virtual Pending<QList<CustomerContact>> GetCustContactList(const QString &para1) = 0;
    virtual Pending<QList<QuickContact>> GetCustContactsAsync(const QString &Para1) = 0;

    // Notifications
    virtual Pending<QList<NTF>> GetNTFAsync(int StatusFilter) = 0;
    /// Fills the session's four counters.
    virtual Pending<int> GetNTFStatusAsync() = 0;
    /// Gives the other users; the signed-in one becomes the session's CurrentSender.
    virtual Pending<QList<NTFRecipient>> GetRecipients() = 0;
    virtual Pending<QList<NTFRecipient>> GetNTFRecipients(int ThisNTFID) = 0;
    virtual Pending<int> UpdateCreateNTFAsync(const NTF &ThisNTF) = 0;
    virtual Pending<int> SendNTFAsync(int NTFID, int RecipientID) = 0;
    virtual Pending<int> UpdateNTFStatusAsync(int NTFID, int SenderID, int RecipientID, int Status) = 0;

    // Notes and reminders
    virtual Pending<ZAVONote> GetNoteAsync(const QString &NoteID) = 0;
    virtual Pending<ZAVONote> CreateNoteAsync(const QString &CustID, const QString &CVNote, int ThisOppType) = 0;
    virtual Pending<ZAVONote> UpdateNoteAsync(const QString &NoteID, const QString &SortID, const QString &CVNote) = 0;
    virtual Pending<int> DeleteNoteAsync(const QString &NoteID) = 0;
    virtual Pending<QList<Reminder>> GetRemindersAsync(int StatusFilter) = 0;
    virtual Pending<Reminder> GetReminderAsync(int ReminderID) = 0;
    virtual Pending<int> CreateReminderAsync(const QString &Para1) = 0;
    virtual Pending<QString> UpdateReminderAsync(const Reminder &MyRem) = 0;

    // Push registration
    /// Gives the reply as it came, quotes included. A null handle is left out of the request.
    virtual Pending<QString> PnsRegister(const QString &handle) = 0;
    /// Gives a HubRegistrationResult value.
    virtual Pending<int> PnsUpdateRegistration(const QString &hubRegId,
                                               const DeviceRegistration &deviceRegistration) = 0;
    virtual Pending<int> NotificationReg(const QString &Reg, const QString &Platform) = 0;
};

} // namespace zavo
