/*
 * Gives each store test a temporary folder, credentials in memory and stores that work on both.
 * restart() builds the stores anew over the same folder and credentials, which shows what outlives
 * them.
 */
#pragma once

#include "service/stores/Database.h"
#include "service/stores/LocalStores.h"
#include "service/transport/Failure.h"
#include "tests/support/MemoryStores.h"
#include "tests/support/Wait.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace zavo::test {

class StoresFixture : public testing::Test
{
protected:
    StoresFixture() { restart(); }

    // emplace() destroys the old stores before it builds the new ones, so the two are never open
    // together.
    void restart() { stores.emplace(folder(), credentials); }
    QString folder() const { return temporary.filePath("data"); }
    QString path(const QString &fileName) const { return folder() + '/' + fileName; }

    /// Runs a statement on a connection of its own. Gives each row with "|" between its values.
    QStringList sql(const QString &fileName, const QString &statement) const
    {
        Database database(path(fileName));
        database.open();
        const Database::Result result = database.execute(statement);
        QStringList rows;
        for (const QVariantList &row : result.rows)
            rows.append(QVariant(row).toStringList().join('|'));
        return rows;
    }

    template<typename T>
    static std::string errorOf(QCoro::Task<T> task)
    {
        try {
            await(std::move(task));
        } catch (const Error &error) {
            return error.what();
        }
        return "no error";
    }

    // Members are destroyed in reverse order, so the stores end before the credentials and the
    // folder that they use.
    QTemporaryDir temporary;
    MemoryCredentialStore credentials;
    std::optional<LocalStores> stores;
};

} // namespace zavo::test
