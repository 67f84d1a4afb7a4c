#pragma once

#include "service/transport/Request.h"
#include "service/transport/Response.h"
#include "service/transport/ServerAddress.h"

#include <QCoroTask>

#include <chrono>
#include <list>
#include <memory>
#include <stop_token>

class QNetworkAccessManager;
class QNetworkReply;

namespace zavo {

class Exchange;

inline constexpr std::chrono::seconds defaultTimeout{100};

/// The application's one pool of connections to the server.
class HttpClient
{
public:
    static constexpr qsizetype maxBodySize = 9'048'000;

    /// The timeout bounds the server's silence, and also the whole of each exchange: a server that trickles is as
    /// good as silent.
    HttpClient(ServerAddress server, std::chrono::milliseconds timeout);
    ~HttpClient();

    const ServerAddress &server() const { return m_server; }

    /// Throws an Error when no whole answer arrives. A failure status is an answer. A stop drops the connection, so
    /// that the server learns of it and nothing goes on receiving. It may be asked for on any thread; the request ends
    /// on the thread that sends it.
    QCoro::Task<Response> send(Request request, std::stop_token stop = {});

    /// Fails every request under way before it returns.
    void cancel();
    /// Fails every request under way before it returns, and every later one.
    void abort();
    int pendingCount() const { return int(m_exchanges->size()); }

private:
    using Exchanges = std::list<Exchange *>;

    QNetworkReply *start(const Request &request, const QUrl &address);

    ServerAddress m_server;
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<Exchanges> m_exchanges = std::make_shared<Exchanges>();
    bool m_aborted = false;
};

} // namespace zavo
