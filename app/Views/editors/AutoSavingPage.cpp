#include "app/Views/editors/AutoSavingPage.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"

namespace zavo {

void AutoSavingPage::OnDisappearing()
{
    // A page that is going for good has saved in mayLeave(), or will in OnRemoved().
    if (navigation().contains(this))
        runSave(save());
}

void AutoSavingPage::OnRemoved()
{
    m_saves.start();
    EditorPage::OnRemoved();
}

QCoro::Task<bool> AutoSavingPage::leave(bool closingWindow)
{
    const auto ticket = m_saves.start();
    const auto turn = co_await m_turns;
    // The window's close has waited for the saves under way: what one of them sent, or what the user gave up
    // meanwhile, is not sent again. Any other way out saves once more.
    if (closingWindow && (isStored() || isLetGo()))
        co_return true;
    auto failure = co_await store();
    if (failure && !ticket.isStale())
        failure = co_await askWhileClosing(failure, std::bind_front(&AutoSavingPage::store, this));
    if (!failure)
        co_return true;
    if (ticket.isStale() || !co_await dialogs().confirmLeavingDespite(*failure))
        co_return false;
    letGo();
    co_return true;
}

QCoro::Task<> AutoSavingPage::save()
{
    const auto ticket = m_saves.start();
    const auto turn = co_await m_turns;
    const auto failure = co_await store();
    if (!failure || ticket.isStale())
        co_return;
    if (const auto left = co_await askWhileClosing(failure, std::bind_front(&AutoSavingPage::store, this)))
        co_await dialogs().reportFailure(*left);
}

} // namespace zavo
