#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace zavo {

/// Does work on a pool thread and resumes the caller on its own thread with the result, or throws what the work threw.
/// The work must touch nothing that the caller's thread may change meanwhile.
template<typename Work, typename Result = std::invoke_result_t<Work>>
QCoro::Task<Result> inBackground(Work work)
{
    std::optional<Result> result;
    std::exception_ptr error;
    co_await QtConcurrent::run([&] {
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
    });
    if (error)
        std::rethrow_exception(error);
    co_return std::move(*result);
}

/// Does part(0) to part(count - 1) on this thread and on as many of the pool's threads as are free, and returns when
/// all are done or throws the first that a part threw. This thread starts at once, and the others join as they wake.
void inParallel(int count, const std::function<void(int)> &part);

/// Does parts that become known one at a time: each is offered to the pool's threads as it is added, and wait() does
/// on this thread those that no other has taken yet, and returns when all are done or throws the first that a part
/// threw, wherever it ran; the others are dropped.
class Relay
{
public:
    Relay();
    /// Waits, and drops what a part threw.
    ~Relay();
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;

    void add(std::function<void()> part);
    void wait();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

/// Items split into stretches for inParallel(): as many as hold at least `least` items each, or one.
struct Stretches
{
    Stretches(qsizetype items, qsizetype least)
        : count(items)
        , number(int(std::max<qsizetype>(1, items / least)))
    {
    }

    qsizetype first(int stretch) const { return count * stretch / number; }
    qsizetype end(int stretch) const { return first(stretch + 1); }

    qsizetype count;
    int number;
};

} // namespace zavo
