#include "service/transport/HttpClient.h"

#include "service/Resources/Lang.h"
#include "service/transport/Exchange.h"
#include "service/transport/Failure.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

namespace zavo {

namespace {

constexpr int maxRedirects = 10;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    const int usualPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(usualPort) == b.port(usualPort);
}

/// A request body that cannot be rewound. Qt 6.4 sends a request again by itself when a connection closes before the
/// answer, whatever its verb; for a body it cannot rewind it fails the request instead, which a change needs.
class OnceOnlyBody : public QIODevice
{
public:
    explicit OnceOnlyBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 size() const override { return m_bytes.size(); }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }
    bool seek(qint64) override { return false; }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, m_bytes.size() - m_read);
        std::copy_n(m_bytes.constData() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

} // namespace

HttpClient::HttpClient(ServerAddress server, std::chrono::milliseconds timeout)
    : m_server(std::move(server))
    , m_timeout(timeout)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // Left to Qt 6.4, a redirected request now and then never finishes.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network->setTransferTimeout(int(timeout.count()));
}

HttpClient::~HttpClient()
{
    abort();
}

QCoro::Task<Response> HttpClient::send(Request request, std::stop_token stop)
{
    QUrl address = QUrl::fromEncoded(request.address(m_server));
    for (int redirects = 0;; ++redirects) {
        if (m_aborted || stop.stop_requested())
            throw Error(Lang::RequestCancelled());
        Exchange exchange{std::unique_ptr<QNetworkReply>(start(request, address)), m_timeout};
        const auto entry = m_exchanges->insert(m_exchanges->end(), &exchange);
        // The exchange, and with it the connection, ends as the failure is thrown. A stop from another thread is posted
        // to the exchange's own, and dropped if the exchange ends first.
        const std::stop_callback onStop(stop, [&exchange] {
            QMetaObject::invokeMethod(&exchange, [&exchange] { exchange.cancelLater(Lang::RequestCancelled()); });
        });
        co_await exchange;
        m_exchanges->erase(entry);
        Response response = exchange.takeResponse();

        const QUrl next = address.resolved(exchange.location());
        if (!isRedirect(response.status) || redirects == maxRedirects || exchange.location().isEmpty()
            || !isSameOrigin(address, next))
            co_return response;
        address = next;
        // Only 307 and 308 ask for the same request again.
        if (response.status < 307 && request.verb != "GET")
            request = {.verb = "GET", .endpoint = request.endpoint, .query = request.query};
    }
}

void HttpClient::cancel()
{
    // A waiter may destroy this client.
    const auto exchanges = m_exchanges;
    const QString reason = Lang::RequestCancelled();
    while (!exchanges->empty())
        exchanges->front()->cancel(reason);
}

void HttpClient::abort()
{
    m_aborted = true;
    cancel();
}

QNetworkReply *HttpClient::start(const Request &request, const QUrl &address)
{
    QNetworkRequest http(address);
    http.setRawHeader("Accept", "application/json");
    http.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    http.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    if (!request.isChange())
        return m_network->get(http);

    if (request.body)
        http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
    // Without a length Qt would keep a copy of the body, which it can rewind.
    const QByteArray body = request.body.value_or(QByteArray());
    http.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    http.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OnceOnlyBody(body);
    QNetworkReply *reply = m_network->sendCustomRequest(http, request.verb, device);
    device->setParent(reply);
    return reply;
}

} // namespace zavo
