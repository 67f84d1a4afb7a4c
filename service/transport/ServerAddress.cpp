/*
 * Accepts a typed server address only in a narrow form and brings it into one shape, so that
 * Request::address can append its own path and query directly.
 */
#include "service/transport/ServerAddress.h"

#include "service/transport/Failure.h"

#include <QHostAddress>

#include <utility>

namespace zavo {

ServerAddress::ServerAddress(QUrl url)
    : m_url(std::move(url))
{
}

ServerAddress ServerAddress::parse(const QString &text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        throw Error("The server address must have the form https://host or https://host:port.");
    if (url.scheme() == "http" && url.host() != "localhost" && !QHostAddress(url.host()).isLoopback())
        throw Error("The server address must begin with https://. Plain http is accepted for this machine only.");
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        throw Error("The server address must not hold a user name, a query or a fragment.");

    // "/a//" becomes "/a" and "/" becomes empty, as the appended path brings its own slash.
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path, QUrl::StrictMode);
    return ServerAddress(url);
}

} // namespace zavo
