/*
 * Reads typed values out of a request: Call takes them from the query string, Record from the JSON
 * body. A bad value ends in require, which throws, so a handler can use what it gets without
 * testing it, and nothing after a failed read runs.
 */
#include "sandbox/core/Call.h"

#include "sandbox/core/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zavo::sandbox {

Record::Record(const QJsonValue &value)
    : m_members(value.toObject())
{
    require(value.isObject(), "A JSON object is expected.");
}

QString Record::text(const QString &name) const
{
    const QJsonValue value = m_members[name];
    // An absent member is undefined rather than null, and so is refused.
    require(value.isString() || value.isNull(), name + " must be a text.");
    return value.toString();
}

int Record::integer(const QString &name) const
{
    const QJsonValue value = m_members[name];
    // toInt() gives 0 for a fraction or a number beyond the range of int, so 2.5 fails the
    // comparison while 3.0 passes as 3.
    require(value.isDouble() && value.toDouble() == value.toInt(), name + " must be an integer.");
    return value.toInt();
}

QDateTime Record::localTime(const QString &name) const
{
    const QDateTime time = QDateTime::fromString(text(name), Qt::ISODate);
    require(time.isValid(), name + " must be an ISO 8601 date and time.");
    return time.toLocalTime();
}

QList<Record> Record::records(const QString &name) const
{
    require(m_members[name].isArray(), name + " must be an array.");
    const QJsonArray elements = m_members[name].toArray();
    QList<Record> records;
    for (const QJsonValue element : elements)
        records.emplaceBack(element);
    return records;
}

QString Call::text(const QString &key) const
{
    require(query.hasQueryItem(key), key + " is missing.");
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

int Call::integer(const QString &key) const
{
    bool ok = false;
    const int value = text(key).toInt(&ok);
    require(ok, key + " must be an integer.");
    return value;
}

int Call::index(const QString &key, qsizetype count) const
{
    const int value = integer(key);
    require(value >= 0 && value < count, key + " is out of range.");
    return value;
}

Record Call::record() const
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // object() would turn an array into an empty object that passes; the null value makes Record
    // refuse it, and likewise a body that is not JSON.
    return Record(document.isObject() ? document.object() : QJsonValue());
}

QString timestamp(const QDateTime &time)
{
    return time.toString("yyyy-MM-ddTHH:mm:ss");
}

} // namespace zavo::sandbox
