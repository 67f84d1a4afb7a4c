#include "app/Views/editors/ReminderPage.h"

#include "app/Views/editors/SelectCustomerPage.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

#include <QLocale>

namespace zavo {

static QDate dayOf(const QDateTime &moment)
{
    return moment.isValid() ? moment.toLocalTime().date() : QDate::currentDate();
}

/// The pattern is the UI culture's, the names in it follow the regional settings.
static QString shown(QDate date)
{
    return QLocale().toString(date, QLocale(Lang::uiCulture()).dateFormat(QLocale::LongFormat));
}

ReminderPage::ReminderPage(const PageContext &context, const std::optional<Reminder> &reminder)
    : AutoSavingPage(context, "Views/editors/ReminderPage")
    , ThisReminder(reminder.value_or(Reminder{.Rem_Cid = "", .Rem_Title = "", .Rem_Location = "", .Rem_Details = ""}))
    , SelectedStartDate(dayOf(ThisReminder.Rem_DateStart))
    , SelectedEndDate(dayOf(ThisReminder.Rem_DateDue))
{
    if (ThisReminder.Rem_Status != ReminderStatus::Started && !isCompleted())
        ThisReminder.Rem_Status = ReminderStatus::NotStarted;
    if (reminder)
        session().CurrentReminder = reminder;
}

void ReminderPage::OnAppearing()
{
    setTitle(exists() ? Lang::Edit_reminder() : Lang::New_reminder());
    WasInitiallyFilled = exists();
    emit inputsChanged();
    if (!exists())
        runSave(create());
}

void ReminderPage::SelectCustomer(const CustNames &customer)
{
    ThisReminder.Rem_Cid = customer.CID;
    ThisReminder.Rem_CName = customer.Name;
    markEdited();
}

void ReminderPage::HandlerOfCustomerSelector()
{
    const auto self = std::static_pointer_cast<ReminderPage>(shared_from_this());
    navigation().push(std::make_shared<SelectCustomerPage>(pageContext(), self));
}

void ReminderPage::HandlerOfStartDateSelector()
{
    run(chooseDate(Lang::Created(), &SelectedStartDate));
}

void ReminderPage::HandlerOfEndDateSelector()
{
    run(chooseDate(Lang::DueDate(), &SelectedEndDate));
}

void ReminderPage::HandlerOfStartedSwitch(bool on)
{
    edit(ThisReminder.Rem_Status, on ? ReminderStatus::Started : ReminderStatus::NotStarted);
}

void ReminderPage::HandlerOfCompletedSwitch(bool on)
{
    edit(ThisReminder.Rem_Status, on ? ReminderStatus::Completed : ReminderStatus::Started);
}

QString ReminderPage::startDate() const
{
    return shown(SelectedStartDate);
}

QString ReminderPage::endDate() const
{
    return shown(SelectedEndDate);
}

QCoro::Task<> ReminderPage::create()
{
    const auto turn = co_await m_turns;
    // The first save waits behind this turn, ahead of whatever the user does meanwhile.
    runSave(save());
    auto hold = IsLoading.hold();
    const auto created = co_await manager().GetNewReminder(ThisReminder.Rem_Cid);
    hold.reset();
    if (const auto failure = failureOf(created)) {
        navigation().close(this);
        co_return co_await dialogs().reportFailure(*failure);
    }
    ThisReminder.Reminderid = created.value;
}

QCoro::Task<> ReminderPage::chooseDate(QString caption, QDate *date)
{
    if (const auto picked = co_await dialogs().pickDate(caption, *date))
        edit(*date, *picked);
}

EditorPage::Attempt ReminderPage::write()
{
    if (!exists())
        co_return std::nullopt;
    const auto hold = IsLoading.hold();
    ThisReminder.Rem_DateStart = SelectedStartDate.startOfDay();
    ThisReminder.Rem_DateDue = SelectedEndDate.startOfDay();
    session().CurrentReminder = ThisReminder;
    const auto updated = co_await manager().UpdateReminder(ThisReminder);
    co_return updated.failure;
}

} // namespace zavo
