#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace zavo::test {

using Json = nlohmann::ordered_json;

struct Answer
{
    int status = 0;
    QByteArray body;

    /// Throws unless the request succeeded.
    Json table(const char *name = "Table") const;

    /// The cells of one column, as texts.
    QStringList column(const char *name) const;
};

QString textOf(const Json &cell);

/// A user of a sandbox who speaks plain HTTP, without the service client.
class Caller
{
public:
    explicit Caller(const QUrl &address, const QString &user = "demo@example.com", const QString &password = "demo");

    Answer signIn(const QString &user, const QString &password);
    Answer get(int code, const QStringList &paras = {}) { return send("GET", code, queryOf(paras), {}); }
    Answer post(int code, const QStringList &paras = {}, const Json &record = {});

    QString token;

private:
    QByteArray queryOf(const QStringList &paras) const;
    Answer send(const QByteArray &verb, int code, const QByteArray &query, const QByteArray &body);

    QUrl m_address;
    QNetworkAccessManager m_network;
};

} // namespace zavo::test
