#include "service/transport/HttpClient.h"

#include "service/transport/Exchange.h"
#include "service/transport/Failure.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace zavo {

namespace {

const QString abortedMessage = QStringLiteral("The request was cancelled.");

} // namespace

HttpClient::HttpClient(ServerAddress server, std::chrono::milliseconds timeout)
    : m_server(std::move(server))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_network->setTransferTimeout(int(timeout.count()));
}

HttpClient::~HttpClient()
{
    abort();
}

QCoro::Task<Response> HttpClient::send(Request request)
{
    if (m_aborted)
        throw Error(abortedMessage);

    Exchange exchange{std::unique_ptr<QNetworkReply>(start(request))};
    const auto entry = m_exchanges->insert(m_exchanges->end(), &exchange);
    co_await exchange;
    m_exchanges->erase(entry);
    co_return exchange.takeResponse();
}

void HttpClient::abort()
{
    m_aborted = true;
    // A waiter may destroy this client.
    const auto exchanges = m_exchanges;
    while (!exchanges->empty())
        exchanges->front()->cancel(abortedMessage);
}

QNetworkReply *HttpClient::start(const Request &request)
{
    QNetworkRequest http(QUrl::fromEncoded(request.address(m_server)));
    http.setRawHeader("Accept", "application/json");
    http.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    http.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    if (request.verb == "GET")
        return m_network->get(http);
    if (request.body) {
        http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
        return m_network->post(http, *request.body);
    }
    // post() would label the missing body as a form.
    http.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    return m_network->sendCustomRequest(http, request.verb);
}

} // namespace zavo
