/*
 * Turns query results into JSON text, and failed checks into Refusal exceptions. The reply
 * overloads all end in the one for a list, so even a single value travels as a table of one row:
 * done() gives {"Table":[{"Result":1}]}. A table without rows becomes [], and its column names are
 * lost.
 */
#include "sandbox/core/Reply.h"

#include <QByteArrayList>

namespace zavo::sandbox {
namespace {

QByteArray jsonCell(const QVariant &cell)
{
    // Null has to be tested first, since the conversions below would make it an empty text or a
    // zero.
    if (cell.isNull())
        return "null";
    switch (cell.typeId()) {
    case QMetaType::QString:
        return jsonText(cell.toString());
    case QMetaType::Double:
        return QByteArray::number(cell.toDouble(), 'f', 2);
    default:
        return QByteArray::number(cell.toLongLong());
    }
}

// Written by hand because QJsonDocument sorts members by name, and grids are read by position.
QByteArray jsonTable(const Table &table)
{
    // Each key is escaped once, with its comma and colon, and reused for every row. A row needs at
    // least as many cells as there are columns.
    QByteArrayList keys;
    for (const QString &column : table.columns)
        keys.append((keys.isEmpty() ? "" : ",") + jsonText(column) + ':');

    QByteArray json;
    for (const QVariantList &row : table.rows) {
        json += json.isEmpty() ? "{" : ",{";
        for (qsizetype column = 0; column < keys.size(); ++column)
            json.append(keys.at(column)).append(jsonCell(row[column]));
        json += '}';
    }
    return '[' + json + ']';
}

} // namespace

void require(bool condition, const QString &reason)
{
    if (!condition)
        throw Refusal(Status::BadRequest, reason);
}

void requireFound(bool found, const QString &record)
{
    if (!found)
        throw Refusal(Status::NotFound, QString("There is no such %1.").arg(record));
}

QByteArray jsonText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray json;
    json.reserve(bytes.size() + 2);
    json += '"';
    for (const char byte : bytes) {
        // Bytes of a multi-byte UTF-8 character are 128 or more, so they pass unchanged. The cast
        // matters where char is signed: such bytes would be negative and be escaped as control
        // characters.
        if (byte == '"' || byte == '\\')
            json.append('\\').append(byte);
        else if (static_cast<unsigned char>(byte) < ' ')
            json.append("\\u00").append(QByteArray(1, byte).toHex());
        else
            json.append(byte);
    }
    return json.append('"');
}

QByteArray reply(const QList<Table> &tables)
{
    QByteArrayList members;
    for (const Table &table : tables) {
        const QString name = members.isEmpty() ? "Table" : QString("Table%1").arg(members.size());
        members.append(jsonText(name) + ':' + jsonTable(table));
    }
    return '{' + members.join(',') + '}';
}

QByteArray reply(const Table &table)
{
    return reply(QList<Table>{table});
}

QByteArray reply(const QString &column, const QVariant &value)
{
    return reply(Table{{column}, {{value}}});
}

QByteArray done()
{
    return reply("Result", 1);
}

} // namespace zavo::sandbox
