/*
 * Builds requests for numbered endpoints and turns them into addresses. The other factories start
 * from get(), which lays the query out in the order that address() writes it; the values stay
 * unencoded until then.
 */
#include "service/transport/Request.h"

#include <QUrl>

namespace zavo {

Request Request::get(int endpoint, const std::optional<QString> &token, const QStringList &paras)
{
    Request request{.verb = "GET", .endpoint = endpoint};
    if (token)
        request.query.append({"Token", *token});
    for (qsizetype index = 0; index < paras.size(); ++index)
        request.query.append({"Para" + QByteArray::number(index + 1), paras[index]});
    return request;
}

Request Request::change(int endpoint, const std::optional<QString> &token, const QStringList &paras)
{
    Request request = get(endpoint, token, paras);
    request.changesGet = true;
    return request;
}

Request Request::post(int endpoint, const std::optional<QString> &token, const QStringList &paras,
                      std::optional<QByteArray> body)
{
    Request request = get(endpoint, token, paras);
    request.verb = "POST";
    request.body = std::move(body);
    return request;
}

Request Request::standard(int endpoint, const QString &token, QStringList paras)
{
    // Cuts or pads the list to exactly three: with only "7" given, the query after the token is
    // Para1=7&Para2=&Para3=.
    paras.resize(3);
    return get(endpoint, token, paras);
}

QByteArray Request::address(const ServerAddress &server) const
{
    QByteArray address = server.url().toEncoded() + "/api/ZAVO/" + QByteArray::number(endpoint) + '/';
    char separator = '?';
    // The first pair takes '?' and leaves '&' for those after it. Only values are encoded, so a
    // key must need no encoding.
    for (const auto &[key, value] : query)
        address += std::exchange(separator, '&') + key + '=' + QUrl::toPercentEncoding(value);
    return address;
}

} // namespace zavo
