/*
 * Builds plain HTTP requests to the sandbox and turns the replies into a status, a body and JSON
 * cells. The constructor signs in at once and keeps the token, which queryOf then puts before the
 * numbered parameters of later requests. Sending waits for the reply, so a test reads as a
 * sequence of calls.
 */
#include "tests/sandbox/Caller.h"

#include "tests/support/Wait.h"

#include <QNetworkProxy>
#include <QNetworkReply>

#include <memory>
#include <stdexcept>

namespace zavo::test {

Json Answer::table(const char *name) const
{
    // An error status throws here with the body as the reason, so a test that expects a refusal
    // must read status and not ask for a table.
    if (status != 200)
        throw std::runtime_error("Status " + std::to_string(status) + ": " + body.toStdString());
    return Json::parse(body.toStdString()).at(name);
}

QStringList Answer::column(const char *name) const
{
    QStringList cells;
    for (const Json &row : table())
        cells.append(textOf(row.at(name)));
    return cells;
}

QString textOf(const Json &cell)
{
    // dump() would put quotes round a string, so strings are taken as they are; the number 5
    // becomes "5" and null becomes "null".
    return QString::fromStdString(cell.is_string() ? cell.get<std::string>() : cell.dump());
}

Caller::Caller(const QUrl &address, const QString &user, const QString &password)
    : m_address(address)
{
    m_network.setProxy(QNetworkProxy::NoProxy);
    token = signIn(user, password).column("Token").constFirst();
}

Answer Caller::signIn(const QString &user, const QString &password)
{
    return send("GET", 1,
                "MyUser=" + QUrl::toPercentEncoding(user) + "&MyPassword=" + QUrl::toPercentEncoding(password), {});
}

Answer Caller::post(int code, const QStringList &paras, const Json &record)
{
    return send("POST", code, queryOf(paras), record.is_null() ? "" : QByteArray::fromStdString(record.dump()));
}

QByteArray Caller::queryOf(const QStringList &paras) const
{
    QByteArray query = "Token=" + token.toUtf8();
    // Places count from 1: {"C0001", "3"} gives "&Para1=C0001&Para2=3".
    for (int place = 0; place < paras.size(); ++place)
        query += "&Para" + QByteArray::number(place + 1) + '=' + QUrl::toPercentEncoding(paras[place]);
    return query;
}

Answer Caller::send(const QByteArray &verb, int code, const QByteArray &query, const QByteArray &body)
{
    QNetworkRequest request(
        QUrl::fromEncoded(m_address.toEncoded() + "/api/ZAVO/" + QByteArray::number(code) + "/?" + query));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const std::unique_ptr<QNetworkReply> reply(verb == "GET" ? m_network.get(request) : m_network.post(request, body));
    if (!eventually([&] { return reply->isFinished(); }))
        throw std::runtime_error("The sandbox never answered.");
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace zavo::test
