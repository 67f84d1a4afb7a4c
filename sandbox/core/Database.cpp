/*
 * Wraps one SQLite connection so that failures surface as exceptions. Single statements go through
 * executed(), which prepares, binds by name and runs them; query and execute differ in what they
 * take from the result, and value builds on query. Outside a transaction each write commits by
 * itself, including each row of executeForEach, so related writes belong inside transact.
 */
#include "sandbox/core/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <stdexcept>

namespace zavo::sandbox {
namespace {

void check(bool succeeded, const QSqlQuery &query)
{
    if (!succeeded)
        throw std::runtime_error("Database error: " + query.lastError().text().toStdString());
}

/// Qt would bind a null QString as NULL, where an empty text is meant.
QVariant bindable(const QVariant &value)
{
    return value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("") : value;
}

QSqlQuery prepared(const QSqlDatabase &connection, const QString &sql)
{
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    check(query.prepare(sql), query);
    return query;
}

QSqlQuery executed(const QSqlDatabase &connection, const QString &sql, const QVariantMap &values)
{
    QSqlQuery query = prepared(connection, sql);
    for (const auto &[name, value] : values.asKeyValueRange())
        query.bindValue(name, bindable(value));
    check(query.exec(), query);
    return query;
}

} // namespace

// The random name keeps connections apart in Qt's registry, which the whole process shares.
Database::Database(const QString &file)
    : m_connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    m_connection.setDatabaseName(file.isEmpty() ? ":memory:" : file);
    if (!m_connection.open()) {
        const QString reason = m_connection.lastError().text();
        // The destructor does not run after a constructor throws, so the registry entry has to go
        // here, once the reason has been read.
        close();
        throw std::runtime_error(QString("Cannot open %1: %2").arg(file, reason).toStdString());
    }
}

Database::~Database()
{
    close();
}

void Database::close()
{
    const QString name = m_connection.connectionName();
    // Qt wants no copy of a connection left when its name is removed, so the member is emptied
    // first, and its name is read before that.
    m_connection = {};
    QSqlDatabase::removeDatabase(name);
}

Table Database::query(const QString &sql, const QVariantMap &values)
{
    QSqlQuery query = executed(m_connection, sql, values);
    const QSqlRecord record = query.record();
    const int width = record.count();
    Table table;
    for (int column = 0; column < width; ++column)
        table.columns.append(record.fieldName(column));
    while (query.next()) {
        QVariantList &row = table.rows.emplaceBack();
        row.reserve(width);
        for (int column = 0; column < width; ++column)
            row.append(query.value(column));
    }
    // next() returns false at the end and on an error alike; this check tells a result that broke
    // off from a complete one.
    check(!query.lastError().isValid(), query);
    return table;
}

QVariant Database::value(const QString &sql, const QVariantMap &values)
{
    return query(sql, values).rows.value(0).value(0);
}

int Database::execute(const QString &sql, const QVariantMap &values)
{
    return executed(m_connection, sql, values).numRowsAffected();
}

void Database::executeForEach(const QString &sql, const Rows &rows)
{
    QSqlQuery query = prepared(m_connection, sql);
    for (const QVariantList &row : rows) {
        for (int column = 0; column < row.size(); ++column)
            query.bindValue(column, bindable(row[column]));
        check(query.exec(), query);
    }
}

void Database::transact(const std::function<void()> &work)
{
    execute("BEGIN");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // rollback() reports failure by its return value, so the first exception survives. A
        // nested call fails at its own BEGIN, which stands outside the try and leaves the outer
        // transaction to the outer call.
        m_connection.rollback();
        throw;
    }
}

} // namespace zavo::sandbox
