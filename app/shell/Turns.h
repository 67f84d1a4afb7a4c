#pragma once

#include <coroutine>
#include <deque>
#include <memory>
#include <utility>

namespace zavo {

/// Lets coroutines through one at a time, in the order they came:
///
///     const auto turn = co_await m_turns;
class Turns
{
public:
    /// The next in line goes on when it is reset or destroyed.
    using Turn = std::unique_ptr<Turns, void (*)(Turns *)>;

    bool await_ready() noexcept { return !std::exchange(m_taken, true); }
    void await_suspend(std::coroutine_handle<> waiter) { m_waiting.push_back(waiter); }
    Turn await_resume() noexcept { return {this, &Turns::passOn}; }

private:
    static void passOn(Turns *turns)
    {
        turns->m_taken = !turns->m_waiting.empty();
        if (!turns->m_taken)
            return;
        const auto next = turns->m_waiting.front();
        turns->m_waiting.pop_front();
        next.resume();
    }

    bool m_taken = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace zavo
