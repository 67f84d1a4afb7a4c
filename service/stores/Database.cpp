/*
 * Wraps one named Qt SQL connection to a SQLite file. The constructor registers the connection,
 * open() connects it, execute() runs one statement and copies out its rows, and the destructor
 * unregisters it. The object holds just the path and the name, and looks the connection up for
 * each call. Failures in open() and execute() end in fail(), which throws.
 */
#include "service/stores/Database.h"

#include "service/transport/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace zavo {

namespace {

QSqlDatabase connection(const QString &name)
{
    // By default this lookup would open a closed connection, and isOpen() would then change what
    // it is asked about.
    return QSqlDatabase::database(name, /*open=*/false);
}

QString reasonOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

} // namespace

Database::Database(QString path)
    : m_path(std::move(path))
    , m_connectionName(QUuid::createUuid().toString())
{
    // addDatabase() replaces a connection of the same name, so a random name keeps two objects
    // apart, even on one path.
    QSqlDatabase::addDatabase("QSQLITE", m_connectionName).setDatabaseName(m_path);
}

Database::~Database()
{
    // No query or QSqlDatabase copy may still use the name here, which is why the other methods
    // keep theirs local.
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::isOpen() const
{
    return connection(m_connectionName).isOpen();
}

void Database::open()
{
    // SQLite creates a missing file but not its folder. mkpath() also succeeds when the folder
    // exists.
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        fail("its folder cannot be created");
    QSqlDatabase database = connection(m_connectionName);
    if (!database.open())
        fail(reasonOf(database.lastError()));
}

void Database::close()
{
    connection(m_connectionName).close();
}

Database::Result Database::execute(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(connection(m_connectionName));
    // The rows are read once from front to back, so the query need not cache them.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(reasonOf(query.lastError()));
    // Values bind by position: the first one goes to the first "?".
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(reasonOf(query.lastError()));

    Result result{.changedRows = query.numRowsAffected(), .insertedId = query.lastInsertId().toInt()};
    const int columnCount = query.record().count();
    while (query.next()) {
        QVariantList &row = result.rows.emplace_back();
        for (int column = 0; column < columnCount; ++column)
            row.append(query.value(column));
    }
    // A damaged page ends the rows early, and only the error tells that from their real end.
    if (query.lastError().isValid())
        fail(reasonOf(query.lastError()));
    return result;
}

void Database::fail(const QString &reason) const
{
    throw Error(QDir::toNativeSeparators(m_path) + ": " + reason);
}

} // namespace zavo
