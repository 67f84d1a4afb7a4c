/*
 * Turns popups into questions that a coroutine can await. Each question builds its popup, hands it
 * to show(), which suspends until the popup signals that it closed, and then reads the outcome
 * from the popup or from a local that the popup's callback filled. The counters and the shutdown
 * flag are shared by all questions. Once the flag is set, show() returns at once and the outcome
 * keeps its initial value.
 */
#include "app/shell/Dialogs.h"

#include "app/models/RowText.h"
#include "app/platform/Platform.h"
#include "app/shell/Alert.h"
#include "app/shell/Answer.h"
#include "app/shell/CalendarPopup.h"
#include "app/shell/PopupPagesHelper.h"
#include "service/Resources/Lang.h"

namespace zavo {

using Placement = PickElementPopupPage::Placement;

static QString errorText(const Failure &failure)
{
    return Lang::Error() + ':' + failure.message;
}

static void rememberRow(std::optional<int> *picked, const PickerItemContainer &row)
{
    *picked = row.Id;
}

Dialogs::Dialogs(PopupPagesHelper &popups, const Platform &platform)
    : m_popups(popups)
    , m_platform(platform)
{
}

QCoro::Task<> Dialogs::alert(QString title, QString message, QString button)
{
    co_await confirm(title, message, {}, button);
}

QCoro::Task<bool> Dialogs::confirm(QString title, QString message, QString accept, QString cancel)
{
    const auto alert = std::make_shared<Alert>();
    // A caption, where a name from outside may stand; the message is read whole.
    alert->title = rowText(title);
    alert->message = message;
    alert->acceptText = accept;
    alert->cancelText = cancel;
    ++m_alertCount;
    // An empty accept text, as alert() passes it, marks a notice and adds 1. Both counters rise
    // before show(), so an alert that shutdown suppresses is counted too.
    m_noticeCount += accept.isEmpty();
    co_await show(alert);
    co_return alert->accepted;
}

QCoro::Task<> Dialogs::reportFailure(Failure failure)
{
    return alert(Lang::Error(), errorText(failure), Lang::OK());
}

// A question whose Continue drops what the user changed says so.
static QString lossText(const Failure &failure)
{
    return errorText(failure) + "\n\n" + Lang::ChangesLost();
}

QCoro::Task<bool> Dialogs::confirmLeavingDespite(Failure failure)
{
    return confirm(Lang::Error(), lossText(failure), Lang::Continue_(), Lang::Cancel());
}

QCoro::Task<bool> Dialogs::confirmGivingUp(Failure failure)
{
    const bool givenUp = co_await confirm(Lang::Error(), lossText(failure), Lang::Continue_(), Lang::TryAgain());
    // A cancelled question looks like "try again". Without the flag, a caller that repeats on
    // false would go on retrying during shutdown.
    co_return givenUp || m_shutDown;
}

QCoro::Task<std::optional<int>> Dialogs::pick(QStringList items)
{
    return choose(items, m_platform.picksInPopup() ? Placement::Centred : Placement::InPlace);
}

QCoro::Task<std::optional<int>> Dialogs::menu(QStringList entries)
{
    return choose(entries, Placement::InPlace);
}

QCoro::Task<bool> Dialogs::offerDelete()
{
    // The menu has a single row, so any picked row means Delete.
    std::optional<int> picked;
    const auto menu = std::make_shared<PickElementPopupPage>(QVariantList{"Delete"},
                                                             std::bind_front(rememberRow, &picked), Placement::InPlace);
    menu->isDestructive = true;
    co_await show(menu);
    co_return picked.has_value();
}

QCoro::Task<std::optional<QDate>> Dialogs::pickDate(QString title, QDate date)
{
    const auto calendar = std::make_shared<CalendarPopup>(title, date);
    co_await show(calendar);
    co_return calendar->picked();
}

void Dialogs::shutDown()
{
    // Set before the popups close: a handler that resumes because of it may ask its next question
    // at once, and that one must not open.
    m_shutDown = true;
    m_popups.closeAll();
}

QCoro::Task<std::optional<int>> Dialogs::choose(QStringList items, Placement placement)
{
    std::optional<int> picked;
    // Without rows and without a Cancel button there would be nothing to see.
    if (placement == Placement::Centred || !items.isEmpty()) {
        // The callback writes through a pointer to this local. It stays valid because the
        // coroutine's frame lives on while show() is awaited.
        const auto remember = std::bind_front(rememberRow, &picked);
        co_await show(std::make_shared<PickElementPopupPage>(QVariant(items).toList(), remember, placement));
    }
    co_return picked;
}

QCoro::Task<> Dialogs::show(std::shared_ptr<PopupPage> popup)
{
    if (m_shutDown)
        co_return;
    // The signal's lambda refers to this local, which the suspended frame keeps alive along with
    // the popup.
    Answer<bool> closed;
    m_popups.ShowPopupPage(popup);
    QObject::connect(popup.get(), &PopupPage::closed, [&closed] { closed.give(true); });
    co_await closed;
}

} // namespace zavo
