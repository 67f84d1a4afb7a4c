#pragma once

#include "app/Views/editors/AutoSavingPage.h"
#include "app/models/RowText.h"
#include "service/records/Lists.h"
#include "service/records/Reminder.h"

#include <QDate>

namespace zavo {

/// Edits a reminder on a customer. It has no Save button.
class ReminderPage : public zavo::AutoSavingPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReminderPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString customer READ customer NOTIFY inputsChanged)
    Q_PROPERTY(QString reminderTitle READ reminderTitle WRITE setReminderTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY inputsChanged)
    Q_PROPERTY(QString details READ details WRITE setDetails NOTIFY inputsChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY inputsChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY inputsChanged)
    Q_PROPERTY(bool started READ isStarted NOTIFY inputsChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY inputsChanged)

public:
    /// Without a reminder it creates one.
    ReminderPage(const PageContext &context, const std::optional<Reminder> &reminder);

    void OnAppearing() override;
    void SelectCustomer(const CustNames &customer);

    Q_INVOKABLE void HandlerOfCustomerSelector();
    Q_INVOKABLE void HandlerOfStartDateSelector();
    Q_INVOKABLE void HandlerOfEndDateSelector();
    Q_INVOKABLE void HandlerOfStartedSwitch(bool on);
    Q_INVOKABLE void HandlerOfCompletedSwitch(bool on);

private:
    QString customer() const { return WasInitiallyFilled ? rowText(ThisReminder.CustomerName()) : QString(); }
    QString reminderTitle() const { return ThisReminder.Rem_Title; }
    void setReminderTitle(const QString &text) { edit(ThisReminder.Rem_Title, text); }
    QString location() const { return ThisReminder.Rem_Location; }
    void setLocation(const QString &text) { edit(ThisReminder.Rem_Location, text); }
    QString details() const { return ThisReminder.Rem_Details; }
    void setDetails(const QString &text) { edit(ThisReminder.Rem_Details, text); }
    QString startDate() const;
    QString endDate() const;
    bool isStarted() const { return ThisReminder.Rem_Status != ReminderStatus::NotStarted; }
    bool isCompleted() const { return ThisReminder.Rem_Status == ReminderStatus::Completed; }

    bool exists() const { return ThisReminder.Reminderid > 0; }
    QCoro::Task<> create();
    QCoro::Task<> chooseDate(QString caption, QDate *date);
    Attempt write() override;

    Reminder ThisReminder;
    QDate SelectedStartDate;
    QDate SelectedEndDate;
    bool WasInitiallyFilled = false;
};

} // namespace zavo
