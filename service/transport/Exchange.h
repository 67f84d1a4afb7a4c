#pragma once

#include "service/transport/Response.h"

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>

namespace zavo {

/// Collects one network reply for the coroutine that awaits it. The coroutine is never resumed from within a signal
/// of the reply, so it is free to destroy the whole client.
class Exchange : public QObject
{
public:
    /// Fails when the whole answer has not arrived by the deadline.
    Exchange(std::unique_ptr<QNetworkReply> reply, std::chrono::milliseconds deadline);

    /// Resumes the waiter at once, with a failure. That may destroy this object.
    void cancel(const QString &reason);
    /// The same, from the event loop: whoever stops it goes on first.
    void cancelLater(const QString &reason) { settle(reason); }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { m_waiter = waiter; }
    void await_resume() const {}

    /// Throws an Error when there is no whole answer.
    Response takeResponse();
    /// Where a redirect points, relative to the request.
    QUrl location() const { return QUrl::fromEncoded(m_reply->rawHeader("Location")); }

private:
    /// False when that settled the exchange.
    bool receive();
    void finish();
    void settle(std::optional<QString> problem = std::nullopt);

    QTimer m_deadline;
    std::unique_ptr<QNetworkReply> m_reply; ///< Deleting it stops the transfer; abort() would race its own errors.
    std::coroutine_handle<> m_waiter;
    Response m_response;
    std::optional<QString> m_problem;
    bool m_certificateRefused = false;
};

} // namespace zavo
