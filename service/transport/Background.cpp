#include "service/transport/Background.h"

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace zavo {

namespace {

/// What those that share the parts know. A thread of the pool may only wake when all is done, and still reads it.
struct Parts
{
    Parts(int total, const std::function<void(int)> &doPart)
        : count(total)
        , unfinished(total)
        , part(doPart)
    {
    }

    /// Does parts that nobody has taken yet, until none is left.
    void take()
    {
        for (int next = taken++; next < count; next = taken++) {
            try {
                part(next);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                if (!error)
                    error = std::current_exception();
            }
            if (--unfinished == 0) {
                const std::scoped_lock lock(mutex);
                finished.notify_all();
            }
        }
    }

    const int count;
    std::atomic<int> taken = 0;
    std::atomic<int> unfinished;
    /// Called only for a part that is taken, so never once all are done and the caller has gone.
    const std::function<void(int)> &part;
    std::mutex mutex;
    std::condition_variable finished;
    std::exception_ptr error;
};

} // namespace

void inParallel(int count, const std::function<void(int)> &part)
{
    if (count <= 0)
        return;
    const auto parts = std::make_shared<Parts>(count, part);
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int helper = 1; helper < std::min(count, pool->maxThreadCount()); ++helper)
        pool->start([parts] { parts->take(); });
    parts->take();

    std::unique_lock lock(parts->mutex);
    parts->finished.wait(lock, [&] { return parts->unfinished == 0; });
    if (parts->error)
        std::rethrow_exception(parts->error);
}

/// What a relay and the pool's threads share. A thread may only wake when all is done, and still reads it.
struct Relay::Shared
{
    /// Does the next part that nobody has taken yet, if there is one. What it throws is kept for wait(). A pool
    /// thread that finds none is no longer counted among the takers.
    bool takeOne(bool isPoolThread)
    {
        std::function<void()> part;
        {
            const std::scoped_lock lock(mutex);
            if (taken == parts.size()) {
                takers -= isPoolThread;
                return false;
            }
            part = std::move(parts[taken++]);
        }
        std::exception_ptr thrown;
        try {
            part();
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::scoped_lock lock(mutex);
        if (thrown && !error)
            error = thrown;
        if (++finished == parts.size())
            done.notify_all();
        return true;
    }

    /// Does what is left on this thread, and returns when every part is done.
    void finishAll()
    {
        while (takeOne(false)) {
        }
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished == parts.size(); });
    }

    std::mutex mutex;
    std::condition_variable done;
    std::deque<std::function<void()>> parts;
    std::size_t taken = 0;
    std::size_t finished = 0;
    int takers = 0; ///< Pool threads that take parts until none is left.
    std::exception_ptr error;
};

Relay::Relay()
    : m_shared(std::make_shared<Shared>())
{
}

Relay::~Relay()
{
    m_shared->finishAll();
}

void Relay::add(std::function<void()> part)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    {
        const std::scoped_lock lock(m_shared->mutex);
        m_shared->parts.push_back(std::move(part));
        // Waking a thread costs more than a short part: one that is still taking goes on to this one.
        if (m_shared->takers >= pool->maxThreadCount())
            return;
        ++m_shared->takers;
    }
    pool->start([shared = m_shared] {
        while (shared->takeOne(true)) {
        }
    });
}

void Relay::wait()
{
    m_shared->finishAll();
    std::exception_ptr error;
    {
        // Told once: the parts added after it start afresh.
        const std::scoped_lock lock(m_shared->mutex);
        error = std::exchange(m_shared->error, nullptr);
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace zavo
