#pragma once

#include "service/transport/ServerAddress.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace zavo {

/// A call of one numbered endpoint. GET and POST are numbered apart.
struct Request
{
    /// The token, if any, followed by Para1, Para2 and so on.
    static Request get(int endpoint, const std::optional<QString> &token, const QStringList &paras = {});
    /// A GET that changes something.
    static Request change(int endpoint, const std::optional<QString> &token, const QStringList &paras);
    static Request post(int endpoint, const std::optional<QString> &token, const QStringList &paras,
                        std::optional<QByteArray> body);
    /// A GET of the standard address, which has Para1 to Para3 even when they are empty.
    static Request standard(int endpoint, const QString &token, QStringList paras = {});

    /// The whole address, percent-encoded. It holds secrets: never show it.
    QByteArray address(const ServerAddress &server) const;

    QByteArray verb;
    int endpoint = 0;
    QList<std::pair<QByteArray, QString>> query;
    std::optional<QByteArray> body; ///< Sent as JSON, even when empty.
    bool changesGet = false;        ///< A GET that changes something, and so is sent once, as every other verb is.

    bool isChange() const { return verb != "GET" || changesGet; }
};

namespace Body {
inline const std::optional<QByteArray> none;
inline const QByteArray empty;
inline const QByteArray emptyJsonString = QByteArrayLiteral("\"\"");
} // namespace Body

} // namespace zavo
