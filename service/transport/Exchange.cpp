#include "service/transport/Exchange.h"

#include "service/Resources/Lang.h"
#include "service/transport/Failure.h"
#include "service/transport/HttpClient.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace zavo {

namespace {

QString notInTime(const QNetworkReply &reply)
{
    return Lang::ServerNoAnswer().arg(reply.url().host());
}

/// In place of errorString(), which may quote the address and with it a password or token.
QString describeError(const QNetworkReply &reply, bool certificateRefused)
{
    const QString host = reply.url().host();
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError:
        return Lang::ServerNotFound().arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return Lang::ServerRefused().arg(host);
    case QNetworkReply::RemoteHostClosedError:
        return Lang::ServerClosedReply().arg(host);
    case QNetworkReply::ContentReSendError: // A change that Qt was kept from sending again.
        return Lang::ServerClosedUnanswered().arg(host);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // How Qt reports its transfer timeout.
        return notInTime(reply);
    case QNetworkReply::SslHandshakeFailedError:
        // Plain HTTP, or anything else that is not TLS, fails the handshake without a word about certificates.
        if (!certificateRefused)
            return Lang::NoTls().arg(host);
        return Lang::UntrustedCertificate().arg(host);
    default:
        return Lang::RequestFailed().arg(host,
                                         QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
    }
}

} // namespace

Exchange::Exchange(std::unique_ptr<QNetworkReply> reply, std::chrono::milliseconds deadline)
    : m_reply(std::move(reply))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { settle(notInTime(*m_reply)); });
    m_deadline.start(deadline);
    connect(m_reply.get(), &QNetworkReply::readyRead, this, &Exchange::receive);
    connect(m_reply.get(), &QNetworkReply::finished, this, &Exchange::finish);
    connect(m_reply.get(), &QNetworkReply::sslErrors, this, [this] { m_certificateRefused = true; });
}

void Exchange::cancel(const QString &reason)
{
    m_reply->disconnect(this);
    m_deadline.stop();
    m_problem = reason;
    m_waiter.resume();
}

Response Exchange::takeResponse()
{
    if (m_problem)
        throw Error(*m_problem);
    return std::move(m_response);
}

bool Exchange::receive()
{
    m_response.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_response.status != 0 && !m_response.isSuccess()) {
        settle();
        return false;
    }

    // Piece by piece, because reading unpacks: a few kilobytes received may be far more than the limit.
    constexpr qint64 pieceSize = 64 * 1024;
    QByteArray &body = m_response.body;
    // A large body goes into room for its announced length, so that it is neither copied as it grows nor when it is
    // read.
    if (body.capacity() == 0) {
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > pieceSize)
            body.reserve(std::min(announced, qint64(HttpClient::maxBodySize)) + Response::readerRoom);
    }
    while (m_reply->isOpen() && m_reply->bytesAvailable() > 0) {
        const qint64 wanted = std::min(pieceSize, m_reply->bytesAvailable());
        if (body.capacity() - body.size() >= wanted) {
            const qsizetype had = body.size();
            body.resize(had + wanted);
            const qint64 count = m_reply->read(body.data() + had, wanted);
            body.resize(had + std::max<qint64>(count, 0));
            if (count <= 0)
                break;
        } else {
            const QByteArray piece = m_reply->read(pieceSize);
            if (piece.isEmpty())
                break;
            body += piece;
        }
        if (body.size() > HttpClient::maxBodySize) {
            settle(Lang::ReplyTooLong().arg(HttpClient::maxBodySize));
            return false;
        }
    }
    return true;
}

void Exchange::finish()
{
    if (!receive())
        return;
    m_response.contentType = m_reply->rawHeader("Content-Type");
    // A reply that is cut short has a good status as well as an error.
    if (m_reply->error() != QNetworkReply::NoError || !m_response.isSuccess())
        settle(describeError(*m_reply, m_certificateRefused));
    else
        settle();
}

void Exchange::settle(std::optional<QString> problem)
{
    m_reply->disconnect(this);
    m_deadline.stop();
    m_problem = std::move(problem);
    const auto resume = [self = QPointer(this)] {
        if (self)
            self->m_waiter.resume();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), resume, Qt::QueuedConnection);
}

} // namespace zavo
