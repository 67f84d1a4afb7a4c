/*
 * Serves scripted HTTP replies on loopback. Two queues meet in answer(): sockets whose request has
 * arrived whole, and replies that the test has prepared, and whichever comes first waits for the
 * other. A request thus takes the oldest reply left, whatever connection it came on. Reading is
 * driven by socket signals, so the event loop must run for requests to be recorded.
 */
#include "tests/support/ScriptedServer.h"

#include <QProcess>
#include <QSslKey>
#include <QSslSocket>

#include <stdexcept>
#include <utility>

namespace zavo::test {

QByteArray ScriptedServer::Request::header(const QByteArray &name) const
{
    for (const QByteArray &entry : headers) {
        // The colon keeps "Content" from matching "Content-Length: 5". For the full name the cut
        // leaves " 5" and perhaps a carriage return from splitting at line feeds, and trimming
        // drops both.
        if (entry.toLower().startsWith(name.toLower() + ':'))
            return entry.sliced(name.size() + 1).trimmed();
    }
    return {};
}

ScriptedServer::ScriptedServer(std::optional<QSslConfiguration> tls)
    : m_tls(std::move(tls))
{
    // No port is given, so the system picks a free one, which url() reads back.
    if (!listen(QHostAddress::LocalHost))
        throw std::runtime_error(errorString().toStdString());
}

ScriptedServer::~ScriptedServer()
{
    // A closing socket signals, so the sockets go while the members are still there.
    qDeleteAll(findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
}

QString ScriptedServer::url() const
{
    return QString("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(serverPort());
}

void ScriptedServer::reply(const QByteArray &body, int status, const QByteArray &headers)
{
    // Extra headers must each end in \r\n, because Content-Length follows them directly.
    replyRaw("HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n" + headers
                 + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
             Then::KeepOpen);
}

void ScriptedServer::replyCutShort()
{
    // What does arrive is a good reply: only the transport can tell.
    replyRaw("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"Table\":[]}", Then::Close);
}

void ScriptedServer::replyRaw(const QByteArray &bytes, Then then)
{
    m_answers.append({bytes, then});
    answer();
}

void ScriptedServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = m_tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    ++connections;
    ++openConnections;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { --openConnections; });
    if (auto *secure = qobject_cast<QSslSocket *>(socket)) {
        secure->setSslConfiguration(*m_tls);
        secure->startServerEncryption();
    }
}

void ScriptedServer::readRequest(QTcpSocket *socket)
{
    // Peeking leaves a partial request in the socket's buffer, so the next readyRead sees it again
    // from the start.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0)
        return;

    Request request{.headers = received.first(headSize).split('\n')};
    const QByteArray firstLine = request.headers.takeFirst();
    // Cuts off the protocol version: "GET /a HTTP/1.1" is recorded as "GET /a".
    request.line = firstLine.first(firstLine.lastIndexOf(' '));
    request.body = received.sliced(headSize + 4);
    // Without a Content-Length the empty value converts to 0, so the request is complete once its
    // head is.
    if (request.body.size() < request.header("Content-Length").toLongLong())
        return;

    socket->skip(received.size());
    requests.append(request);
    m_waiting.append(socket);
    answer();
}

void ScriptedServer::answer()
{
    while (!m_waiting.isEmpty() && !m_answers.isEmpty()) {
        QTcpSocket *socket = m_waiting.takeFirst();
        const Answer next = m_answers.takeFirst();
        socket->write(next.bytes);
        // disconnectFromHost() sends what is still buffered before it closes, so the client gets
        // the prepared bytes first.
        if (next.then == Then::Close)
            socket->disconnectFromHost();
    }
}

QSslConfiguration selfSigned(const QString &ipAddress)
{
    QProcess openssl;
    openssl.start(
        "openssl",
        QProcess::splitCommand(
            "req -x509 -newkey rsa:2048 -nodes -days 1 -keyout - -out - -subj /CN=scripted -addext subjectAltName=IP:"
            + ipAddress));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl made no certificate.");

    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Key and certificate come in one output, and each constructor picks its own PEM block from
    // it.
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace zavo::test
