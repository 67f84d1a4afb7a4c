#pragma once

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <optional>

namespace zavo::test {

/// An HTTP server on loopback that records requests as they are on the wire and answers with prepared bytes.
class ScriptedServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray line; ///< The verb and the target.
        QList<QByteArray> headers;
        QByteArray body;

        /// Null when absent.
        QByteArray header(const QByteArray &name) const;
    };

    enum class Then { KeepOpen, Close };

    explicit ScriptedServer(std::optional<QSslConfiguration> tls = std::nullopt);
    ~ScriptedServer() override;

    QString url() const;

    // Each answers one request, in order. A request that finds no answer waits for the next one given.
    void reply(const QByteArray &body, int status = 200, const QByteArray &headers = {});
    void replyCutShort();
    void replyRaw(const QByteArray &bytes, Then then);

    QList<Request> requests;
    int connections = 0;
    int openConnections = 0;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Answer
    {
        QByteArray bytes;
        Then then;
    };

    void readRequest(QTcpSocket *socket);
    void answer();

    std::optional<QSslConfiguration> m_tls;
    QList<Answer> m_answers;
    QList<QTcpSocket *> m_waiting;
};

/// A fresh self-signed certificate for the address, with its key.
QSslConfiguration selfSigned(const QString &ipAddress);

} // namespace zavo::test
