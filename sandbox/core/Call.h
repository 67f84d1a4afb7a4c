#pragma once

#include "sandbox/core/Database.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrlQuery>

namespace zavo::sandbox {

/// A JSON object that a request carried. Asking for a member that is absent or of another type refuses the request.
class Record
{
public:
    explicit Record(const QJsonValue &value);

    /// Empty for null.
    QString text(const QString &name) const;
    int integer(const QString &name) const;
    QDateTime localTime(const QString &name) const;
    QList<Record> records(const QString &name) const;

private:
    QJsonObject m_members;
};

/// One request as a handler sees it. Asking for a value that is absent or malformed refuses the request.
struct Call
{
    Database &database;
    QDate today;
    int user;
    QUrlQuery query;
    QByteArray body;

    QString text(const QString &key) const;
    int integer(const QString &key) const;

    /// An integer from 0 to one below the count.
    int index(const QString &key, qsizetype count) const;
    Record record() const;
};

/// Local time, as it is stored and sent.
QString timestamp(const QDateTime &time = QDateTime::currentDateTime());

} // namespace zavo::sandbox
