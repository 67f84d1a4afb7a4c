#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace zavo {

/// Why an operation did not do what was asked. The message is fit to be shown: it never holds a request's query.
struct Failure
{
    static constexpr int unspecifiedCode = -2146233088;

    QString message;
    int code = unspecifiedCode; ///< Always negative, so that no caller takes it for an id.
};

/// An operation's value together with its failure, if there was one. After a failure the value is a placeholder.
template<typename T>
struct Outcome
{
    T value{};
    std::optional<Failure> failure;
};

/// A failure as an exception.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, int code = Failure::unspecifiedCode)
        : std::runtime_error(message.toStdString())
        , m_code(code)
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
    Failure failure() const { return {message(), m_code}; }

private:
    int m_code;
};

} // namespace zavo
