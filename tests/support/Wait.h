#pragma once

#include "tests/support/Printers.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace zavo::test {

/// Runs the event loop until the condition holds. False when it never does.
[[nodiscard]] bool eventually(const std::function<bool()> &condition);

namespace detail {

template<typename T>
struct Completion
{
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
};

template<typename T>
QCoro::Task<> complete(QCoro::Task<T> task, std::shared_ptr<Completion<T>> completion)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            completion->value.emplace();
        } else {
            completion->value.emplace(co_await task);
        }
    } catch (...) {
        completion->error = std::current_exception();
    }
}

} // namespace detail

/// The task's result, or its exception. QCoro::waitFor would hang on a task that throws.
template<typename T>
T await(QCoro::Task<T> task)
{
    const auto completion = std::make_shared<detail::Completion<T>>();
    detail::complete(std::move(task), completion);
    if (!eventually([&] { return completion->value || completion->error; }))
        throw std::runtime_error("The awaited task never finished.");
    if (completion->error)
        std::rethrow_exception(completion->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*completion->value);
}

} // namespace zavo::test
