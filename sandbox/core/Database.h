#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace zavo::sandbox {

using Rows = QList<QVariantList>;

struct Table
{
    QStringList columns;
    Rows rows;
};

/// One SQLite connection. Values are bound by name (`{{":code", code}}`); a failure throws std::runtime_error.
class Database
{
public:
    /// In memory when the file name is empty.
    explicit Database(const QString &file);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    Table query(const QString &sql, const QVariantMap &values = {});

    /// The first cell of the result; invalid when there is no row.
    QVariant value(const QString &sql, const QVariantMap &values = {});

    /// The number of rows changed.
    int execute(const QString &sql, const QVariantMap &values = {});

    /// Runs a statement with "?" placeholders once for each row.
    void executeForEach(const QString &sql, const Rows &rows);

    /// Undoes all of the work when it throws.
    void transact(const std::function<void()> &work);

private:
    void close();

    QSqlDatabase m_connection;
};

} // namespace zavo::sandbox
