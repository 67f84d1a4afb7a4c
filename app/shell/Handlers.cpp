/*
 * Counts running handlers and saves, reports the errors that escape them, and wakes those who wait
 * for saves. A save counts until its error alert has been dismissed, not just until its task ends.
 */
#include "app/shell/Handlers.h"

#include "app/shell/Dialogs.h"
#include "app/shell/ReleaseLater.h"

#include <QScopeGuard>

namespace zavo {

Handlers::Handlers(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

QCoro::Task<> Handlers::watch(QCoro::Task<> task, std::shared_ptr<void> owner, Kind kind)
{
    const bool isSave = kind == Kind::Save;
    ++m_running;
    m_saves += isSave;

    // Kept for later because co_await is not allowed inside a catch block.
    std::optional<Failure> failure;
    try {
        co_await task;
    } catch (const std::exception &error) {
        failure = Failure{QString::fromUtf8(error.what())};
    }
    if (failure)
        co_await m_dialogs.reportFailure(*failure);

    releaseLater(this, std::move(owner));
    --m_running;
    m_saves -= isSave;
    if (m_saves == 0) {
        // The list is emptied first, since a resumed waiter may register again.
        for (auto *waiter : std::exchange(m_awaitingSaves, {}))
            waiter->give(true);
    }
}

QCoro::Task<> Handlers::savesFinished()
{
    // Another save may have started before this resumes, hence the loop.
    while (m_saves > 0) {
        Answer<bool> finished;
        m_awaitingSaves.push_back(&finished);
        co_await finished;
    }
}

QCoro::Task<> Handlers::savesFinishedBeforeClosing()
{
    m_closing = true;
    const auto waited = qScopeGuard([this] { m_closing = false; });
    co_await savesFinished();
}

} // namespace zavo
