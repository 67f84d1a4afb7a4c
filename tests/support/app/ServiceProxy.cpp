/*
 * Listens on a local port and either passes an HTTP request on to the service or treats it by the
 * rule that a test set for its endpoint. read() parses and notes the request and picks the step;
 * forward() asks the service and hands its answer to a next step; respond() writes to the client.
 * Steps that hold a call put a closure in m_held, where it waits until release() runs it or drop()
 * discards it. Signals drive all this, so a call gets on only while the event loop runs.
 */
#include "tests/support/app/ServiceProxy.h"

#include "tests/support/Wait.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace zavo::test {

// One request on its way through the steps. The defaults make an empty answer with status 200, of
// which fail() changes the status and answer() the body. The socket is a QPointer because the
// client can leave while its call is held.
struct ServiceProxy::Exchange
{
    QPointer<QTcpSocket> socket;
    QByteArray target;
    Call call;
    int status = 200;
    QByteArray answer;
};

ServiceProxy::ServiceProxy(QUrl service)
    : m_service(std::move(service))
{
    // Without a port number the system picks a free one, which address() reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The proxy cannot listen.");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl ServiceProxy::address() const
{
    return {QString("http://127.0.0.1:%1").arg(m_server.serverPort())};
}

QList<Call> ServiceProxy::calls(Endpoint endpoint) const
{
    QList<Call> calls = m_calls;
    calls.removeIf([endpoint](const Call &call) { return call.endpoint != endpoint; });
    return calls;
}

void ServiceProxy::fail(Endpoint endpoint, int status, int after)
{
    m_rules[endpoint] = {[status](const Exchange &e) { respond({.socket = e.socket, .status = status}); }, after};
}

void ServiceProxy::answer(Endpoint endpoint, const QByteArray &body)
{
    m_rules[endpoint] = {[body](const Exchange &e) { respond({.socket = e.socket, .answer = body}); }};
}

void ServiceProxy::replaceAnswer(Endpoint endpoint, const QByteArray &body)
{
    const auto replace = [body](const Exchange &e) {
        respond({.socket = e.socket, .status = e.status, .answer = body});
    };
    m_rules[endpoint] = {[this, replace](const Exchange &e) { forward(e, replace); }};
}

void ServiceProxy::dropAnswer(Endpoint endpoint)
{
    // This runs once the service has answered, when the client may have gone, hence the test. The
    // step in drop() runs straight from read(), which still has the socket.
    const auto close = [](const Exchange &e) {
        if (e.socket)
            e.socket->disconnectFromHost();
    };
    m_rules[endpoint] = {[this, close](const Exchange &e) { forward(e, close); }};
}

void ServiceProxy::drop(Endpoint endpoint)
{
    m_rules[endpoint] = {[](const Exchange &e) { e.socket->disconnectFromHost(); }};
    for (const Held &held : std::exchange(m_held[endpoint], {})) {
        if (held.socket)
            held.socket->disconnectFromHost();
    }
}

void ServiceProxy::stall(Endpoint endpoint, int after)
{
    const auto hold = [this, endpoint](const Exchange &e) {
        // The closure needs its own copy of the exchange, as the one in read() is gone by the time
        // of the release.
        m_held[endpoint].push_back({e.socket, [this, e] { forward(e, respond); }});
    };
    m_rules[endpoint] = {hold, after};
}

void ServiceProxy::delay(Endpoint endpoint)
{
    const auto hold = [this, endpoint](const Exchange &e) {
        m_held[endpoint].push_back({e.socket, [e] { respond(e); }});
    };
    m_rules[endpoint] = {[this, hold](const Exchange &e) { forward(e, hold); }};
}

void ServiceProxy::answerOnRelease(Endpoint endpoint, const QByteArray &body)
{
    const auto hold = [this, endpoint, body](const Exchange &e) {
        m_held[endpoint].push_back({e.socket, [e, body] { respond({.socket = e.socket, .answer = body}); }});
    };
    m_rules[endpoint] = {hold};
}

void ServiceProxy::waitUntilHeld(Endpoint endpoint, int count)
{
    if (!eventually([&] { return std::ssize(m_held[endpoint]) >= count; }))
        throw std::runtime_error("The client did not call endpoint " + std::to_string(endpoint.code));
}

int ServiceProxy::abandoned(Endpoint endpoint) const
{
    const auto held = m_held.find(endpoint);
    if (held == m_held.end())
        return 0;
    // A closed socket is first unconnected and then deleted, which makes the QPointer null, so
    // both states count.
    return int(std::count_if(held->second.begin(), held->second.end(), [](const Held &call) {
        return !call.socket || call.socket->state() == QAbstractSocket::UnconnectedState;
    }));
}

void ServiceProxy::release(Endpoint endpoint)
{
    // The rule goes first, so that new calls pass straight through. After delay(), use
    // waitUntilHeld() before this: an answer that comes from the service later is still put in the
    // list, and stays there.
    restore(endpoint);
    for (const Held &held : std::exchange(m_held[endpoint], {}))
        held.goOn();
}

void ServiceProxy::read(QTcpSocket *socket)
{
    static const QRegularExpression contentLength(R"(content-length: (\d+))",
                                                  QRegularExpression::CaseInsensitiveOption);
    // peek() leaves the bytes in the buffer, so an incomplete request is looked at again, from its
    // start, at the next readyRead. Without a content length the number is 0 and the request ends
    // with its head.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const qsizetype bodyStart = headEnd + 4;
    if (headEnd < 0 || received.size() - bodyStart < contentLength.match(received.left(headEnd)).captured(1).toInt())
        return;
    socket->skip(received.size());

    Exchange exchange{socket, received.split(' ').value(1)};
    const QUrl url = QUrl::fromEncoded(exchange.target);
    // Section 3 counts the empty part before the first slash as 0: /a/b/12 gives 12. A part that
    // is no number gives 0.
    exchange.call.endpoint = {received.startsWith("POST"), url.path().section('/', 3, 3).toInt()};
    exchange.call.body = received.mid(bodyStart);
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        exchange.call.query[key] = value;
    m_calls.append(exchange.call);

    const auto rule = m_rules.find(exchange.call.endpoint);
    // With after = 2 the first two calls find 2 and 1 and are forwarded; the third finds 0 and
    // meets the rule. The count then goes below zero, so later calls meet it too.
    if (rule != m_rules.end() && rule->second.after-- <= 0)
        rule->second.step(exchange);
    else
        forward(exchange, respond);
}

void ServiceProxy::forward(const Exchange &exchange, const Step &onAnswer)
{
    QNetworkRequest request(QUrl::fromEncoded(m_service.toEncoded(QUrl::StripTrailingSlash) + exchange.target));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply =
        exchange.call.endpoint.isPost ? m_network.post(request, exchange.call.body) : m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, onAnswer, answered = exchange]() mutable {
        reply->deleteLater();
        answered.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answered.answer = reply->readAll();
        onAnswer(answered);
    });
}

void ServiceProxy::respond(const Exchange &exchange)
{
    if (!exchange.socket)
        return;
    exchange.socket->write("HTTP/1.1 " + QByteArray::number(exchange.status)
                           + " Status\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                           + QByteArray::number(exchange.answer.size()) + "\r\n\r\n" + exchange.answer);
    exchange.socket->disconnectFromHost();
}

} // namespace zavo::test
