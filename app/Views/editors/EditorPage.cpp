/*
 * Tracks edits by a revision number and stores them under the user who opened the page. Callers
 * take a turn from m_turns before store(), so writes do not overlap, and failures end in a choice
 * between trying again and giving up.
 */
#include "app/Views/editors/EditorPage.h"

#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"
#include "service/session/Session.h"

namespace zavo {

EditorPage::EditorPage(const PageContext &context, const QString &markup)
    : Page(context, markup)
    , m_user(session().CurrentUserName)
{
    useSessionLanguage();
}

void EditorPage::markEdited()
{
    ++m_revision;
    emit inputsChanged();
}

EditorPage::Attempt EditorPage::store()
{
    // Taken before the write: if revision 3 is being sent and an edit makes it 4, only 3 counts as
    // stored and the page still has something to save.
    const int revision = m_revision;
    std::optional<Failure> failure = checkUser();
    if (!failure)
        failure = co_await write();
    if (!failure)
        m_stored = revision;
    co_return failure;
}

EditorPage::Attempt EditorPage::askWhileClosing(std::optional<Failure> failure, std::function<Attempt()> again)
{
    while (failure && isWindowClosing()) {
        if (co_await dialogs().confirmGivingUp(*failure)) {
            letGo();
            co_return std::nullopt;
        }
        failure = co_await again();
    }
    co_return failure;
}

std::optional<Failure> EditorPage::checkUser() const
{
    if (session().CurrentUserName.compare(m_user, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return Failure{Lang::AnotherUserSignedIn()};
}

QCoro::Task<> EditorPage::rescue()
{
    const auto turn = co_await m_turns;
    if (isStored() || isLetGo() || !hasSomethingToLose())
        co_return;
    // The page is already gone, so this goes on until the inputs are stored or given up.
    while (const auto failure = co_await store()) {
        if (co_await dialogs().confirmGivingUp(*failure))
            co_return;
    }
    OnRescued();
}

std::optional<Failure> failureOf(const Outcome<int> &outcome)
{
    // A value of 0 without a failure is a refusal too.
    if (outcome.failure || outcome.value > 0)
        return outcome.failure;
    return Failure{Lang::RequestNotAccepted()};
}

} // namespace zavo
