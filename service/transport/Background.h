#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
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

} // namespace zavo
