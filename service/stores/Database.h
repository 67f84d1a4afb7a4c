#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace zavo {

/// A connection to one SQLite file, for use on one thread. A failure is thrown as an Error that names the file.
class Database
{
public:
    struct Result
    {
        QList<QVariantList> rows;
        int changedRows = 0;
        int insertedId = 0;
    };

    explicit Database(QString path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    bool isOpen() const;
    /// Creates the file and its folder when they are missing.
    void open();
    /// Rolls back a transaction that was not committed.
    void close();

    Result execute(const QString &statement, const QVariantList &values = {});

private:
    [[noreturn]] void fail(const QString &reason) const;

    QString m_path;
    QString m_connectionName;
};

} // namespace zavo
