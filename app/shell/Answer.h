#pragma once

#include <coroutine>
#include <optional>
#include <utility>

namespace zavo {

/// A value that one coroutine awaits and an event gives. Only the first one given counts.
template<typename T>
class Answer
{
public:
    /// Resumes the waiter before it returns, and the waiter may destroy this object.
    void give(T value)
    {
        if (m_value)
            return;
        m_value.emplace(std::move(value));
        if (const auto waiter = std::exchange(m_waiter, nullptr))
            waiter.resume();
    }

    bool await_ready() const noexcept { return m_value.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { m_waiter = waiter; }
    T await_resume() const { return *m_value; }

private:
    std::optional<T> m_value;
    std::coroutine_handle<> m_waiter;
};

} // namespace zavo
