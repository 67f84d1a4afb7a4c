#pragma once

#include "service/stores/Database.h"
#include "service/stores/RecordTable.h"

#include <QCoroTask>
#include <QObject>
#include <QQueue>
#include <QThreadPool>

#include <coroutine>
#include <functional>
#include <future>
#include <map>
#include <memory>

namespace zavo {

/// Does the stores' database work on one thread, in call order, and hands each result back on the caller's thread.
class StoreWorker
{
public:
    explicit StoreWorker(QString folder);
    ~StoreWorker();

    /// Calls work(table) on the worker thread. The schema must outlive the task.
    template<typename Record, typename Work>
    auto read(const Schema<Record> &schema, Work work)
    {
        return run([this, &schema, work] {
            const RecordTable<Record> table(database(schema.fileName), schema);
            try {
                if (!table.database().isOpen()) {
                    table.database().open();
                    table.createIfMissing();
                }
                return work(table);
            } catch (...) {
                // Undoes a half-made change, and lets the next operation find a file that was mended meanwhile.
                table.database().close();
                throw;
            }
        });
    }

    /// Like read(), in one transaction.
    template<typename Record, typename Work>
    auto write(const Schema<Record> &schema, Work work)
    {
        return read(schema, [work](const RecordTable<Record> &table) {
            // Taking the lock at once makes this wait for another process, where a later upgrade would fail.
            table.database().execute("begin immediate");
            auto result = work(table);
            table.database().execute("commit");
            return result;
        });
    }

    /// Blocks until every operation has ended and its waiter has run, also those that the waiters start.
    void finish();

private:
    struct Queued : std::suspend_always
    {
        void await_suspend(std::coroutine_handle<> waiter) const { worker->enqueue(job, waiter); }

        StoreWorker *worker;
        std::function<void()> job;
    };

    template<typename Work, typename Result = std::invoke_result_t<Work>>
    QCoro::Task<Result> run(Work work)
    {
        const auto job = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::future<Result> result = job->get_future();
        Queued queued{.worker = this, .job = [job] { (*job)(); }};
        co_await queued;
        // Blocks only in finish(), which resumes a waiter without waiting for its job.
        co_return result.get();
    }

    void enqueue(std::function<void()> job, std::coroutine_handle<> waiter);
    void resumeOldestWaiter();
    Database &database(const QString &fileName);

    const QString m_folder;
    std::map<QString, Database> m_databases; ///< The worker thread's alone.
    QQueue<std::coroutine_handle<>> m_waiters;
    QObject m_callerContext;
    QThreadPool m_thread;
};

} // namespace zavo
