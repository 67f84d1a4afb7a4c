/*
 * Runs database jobs one by one on a single pool thread and resumes their waiters in the same
 * order on the thread of m_callerContext.
 */
#include "service/stores/StoreWorker.h"

#include <QDir>

namespace zavo {

StoreWorker::StoreWorker(QString folder)
    : m_folder(std::move(folder))
{
    // A connection belongs to the thread that made it, so the one thread must never be replaced.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

StoreWorker::~StoreWorker()
{
    // The connections must also be closed on the thread that made them.
    m_thread.start([this] { m_databases.clear(); });
    m_thread.waitForDone();
}

void StoreWorker::finish()
{
    while (!m_waiters.isEmpty())
        resumeOldestWaiter();
}

void StoreWorker::enqueue(std::function<void()> job, std::coroutine_handle<> waiter)
{
    // Queued before the job starts, so its notice cannot come before its waiter.
    m_waiters.enqueue(waiter);
    m_thread.start([this, job = std::move(job)] {
        job();
        QMetaObject::invokeMethod(
            &m_callerContext, [this] { resumeOldestWaiter(); }, Qt::QueuedConnection);
    });
}

void StoreWorker::resumeOldestWaiter()
{
    // Empty when finish() has already resumed the waiter that this notice was for.
    if (!m_waiters.isEmpty())
        m_waiters.dequeue().resume();
}

Database &StoreWorker::database(const QString &fileName)
{
    return m_databases.try_emplace(fileName, QDir(m_folder).filePath(fileName)).first->second;
}

} // namespace zavo
