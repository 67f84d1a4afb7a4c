#pragma once

#include "service/rest/IRestService.h"
#include "service/transport/Background.h"
#include "service/transport/Failure.h"
#include "service/transport/Reply.h"
#include "service/transport/Response.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace zavo {

struct Session;

/// How an operation makes its value from the response.
template<typename T>
struct Reading
{
    /// For a success status. Fills the value, or throws an Error.
    std::function<void(const Response &, T &)> read;
    /// The value for a failure status.
    T refused;
    /// The value after an error, given what was read until then. The session may be gone by now.
    std::function<T(const Failure &, T partial)> failed;
    /// In place of read, for a body so large that reading it would freeze the window: takes what it needs from the
    /// session, and gives the work that makes the value on a worker thread.
    std::function<std::function<T()>(const Response &)> readInBackground = {};
};

Failure statusFailure(const Response &response);

/// Throws an Error when the session has passed to another sign-in: a late reply must not change what is theirs.
void requireSameUser(const Session &session, int epoch);

template<typename T>
Pending<T> perform(QCoro::Task<Response> request, Reading<T> reading)
{
    T value{};
    try {
        const Response response = co_await request;
        if (!response.isSuccess())
            co_return Outcome<T>{std::move(reading.refused), statusFailure(response)};
        if (reading.readInBackground)
            value = co_await inBackground(reading.readInBackground(response));
        else
            reading.read(response, value);
    } catch (const Error &error) {
        co_return Outcome<T>{reading.failed(error.failure(), std::move(value)), error.failure()};
    }
    co_return Outcome<T>{std::move(value)};
}

// Ways to read

/// The status alone counts.
template<typename T>
auto statusMeans(T success)
{
    return [success](const Response &, T &value) { value = success; };
}

template<typename Convert>
auto firstRow(Convert convert)
{
    return [convert](const Response &response, auto &value) { value = convert(Reply(response.utf8()).firstRow()); };
}

template<typename Convert>
auto eachRow(Convert convert)
{
    return [convert](const Response &response, auto &rows) { Reply(response.utf8()).table().appendTo(rows, convert); };
}

/// The body as it came, unparsed.
void bodyText(const Response &response, QString &text);
void bodyAsIndentedJson(const Response &response, QString &text);

// Ways to fail

template<typename T>
auto failWith(T placeholder)
{
    return [placeholder](const Failure &, const T &) { return placeholder; };
}

/// The row that is made of the failure follows the rows read so far.
template<typename MakeRow>
auto appendErrorRow(MakeRow makeRow)
{
    return [makeRow](const Failure &failure, auto rows) { return rows << makeRow(failure); };
}

/// The row that is made of the failure replaces the rows read so far.
template<typename MakeRow>
auto onlyErrorRow(MakeRow makeRow)
{
    return [makeRow](const Failure &failure, const auto &) { return QList{makeRow(failure)}; };
}

QString failureMessage(const Failure &failure, const QString &partial);
int failureCode(const Failure &failure, int partial);

// Whole readings that several topics share

/// "OK", the empty text, or the failure's message.
Reading<QString> okText();
/// 1, 0, or the failure's code.
Reading<int> oneOrZero();

inline const QString badConnection = QStringLiteral("Bad Data Connection");
/// How much of a failure's message goes into the name of a placeholder.
inline constexpr qsizetype maxPlaceholderName = 99;

} // namespace zavo
