#pragma once

#include "service/stores/Database.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zavo {

/// Where a kind of record is kept. Its Id is the key column "_id"; every other column is a text.
template<typename Record>
struct Schema
{
    struct Column
    {
        const char *name;
        QString Record::*member;
        const char *type = "varchar";
    };

    const char *fileName;
    const char *tableName;
    QList<Column> columns;
};

/// The rows of one table, as records.
template<typename Record>
class RecordTable
{
public:
    RecordTable(Database &database, const Schema<Record> &schema)
        : m_database(database)
        , m_schema(schema)
    {
    }

    Database &database() const { return m_database; }

    void createIfMissing() const
    {
        QStringList declarations{"_id integer primary key autoincrement not null"};
        for (const auto &column : m_schema.columns)
            declarations.append(QString("%1 %2").arg(column.name, column.type));
        m_database.execute(QString("create table if not exists %1 (%2)").arg(name(), declarations.join(", ")));
    }

    /// Oldest first. The condition has a "?" for each value.
    QList<Record> select(const char *condition = "1", const QVariantList &values = {}) const
    {
        const QString statement = "select _id, %1 from %2 where %3 order by _id";
        const auto result = execute(statement.arg(columnNames(), name(), condition), values);
        QList<Record> records;
        for (const QVariantList &row : result.rows)
            records.append(recordOf(row));
        return records;
    }

    std::optional<Record> first(const char *condition, const QVariantList &values) const
    {
        const QList<Record> records = select(condition, values);
        return records.isEmpty() ? std::nullopt : std::optional(records.first());
    }

    /// The record with the Id of its new row.
    Record insert(Record record) const
    {
        const QString statement = "insert into %1 (%2) values (%3)";
        record.Id = execute(statement.arg(name(), columnNames(), placeholders()), valuesOf(record)).insertedId;
        return record;
    }

    /// The number of rows written.
    int update(int id, const Record &record) const
    {
        const QString statement = "update %1 set (%2) = (%3) where _id = ?";
        return execute(statement.arg(name(), columnNames(), placeholders()), valuesOf(record) << id).changedRows;
    }

    /// Writes over the first row that meets the condition, whatever Id the record carries, or else adds a row.
    int save(const Record &record, const char *condition, const QVariantList &values) const
    {
        if (const auto stored = first(condition, values))
            return update(stored->Id, record);
        insert(record);
        return 1;
    }

    /// The number of rows deleted.
    int remove(const char *condition, const QVariantList &values) const
    {
        return execute(QString("delete from %1 where %2").arg(name(), condition), values).changedRows;
    }

private:
    Database::Result execute(const QString &statement, QVariantList values) const
    {
        // A null QString would be bound as NULL, which no condition finds again.
        for (QVariant &value : values) {
            if (value.typeId() == QMetaType::QString && value.toString().isNull())
                value = QString("");
        }
        return m_database.execute(statement, values);
    }

    QString name() const { return m_schema.tableName; }
    QString placeholders() const { return QStringList(m_schema.columns.size(), "?").join(", "); }

    QString columnNames() const
    {
        QStringList names;
        for (const auto &column : m_schema.columns)
            names.append(column.name);
        return names.join(", ");
    }

    QVariantList valuesOf(const Record &record) const
    {
        QVariantList values;
        for (const auto &column : m_schema.columns)
            values.append(record.*column.member);
        return values;
    }

    Record recordOf(QVariantList row) const
    {
        Record record{.Id = row.takeFirst().toInt()};
        for (const auto &column : m_schema.columns)
            record.*column.member = row.takeFirst().toString();
        return record;
    }

    Database &m_database;
    const Schema<Record> &m_schema;
};

} // namespace zavo
