/*
 * Checks what the three local stores have in common: when their files are opened, how bad files
 * are reported, and on which thread and in what order work is done. Operations are queued and run
 * away from the caller's thread, and their waiters resume on it. Several tests destroy the stores
 * while work is queued, which must still be completed, including work that a resumed waiter adds.
 */
#include "tests/service/stores/StoresFixture.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gmock/gmock.h>

namespace zavo::test {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalStoresTest : public StoresFixture
{
protected:
    const QStringList fileNames{"UserOptions.db3", "CustomerContacts1.db3", "LoginUser.db3"};

    // One write per store, chosen by file name, lets a test loop over the files. A name that is
    // neither of the first two goes to the contacts.
    QCoro::Task<int> writeTo(const QString &fileName)
    {
        if (fileName == "UserOptions.db3")
            return stores->options().SaveUserOptions({.Name = "ann"});
        if (fileName == "LoginUser.db3")
            return stores->logins().SaveItemAsync({1, "ann", "secret"});
        return stores->contacts().SaveContact({.CustomerID = "C1"});
    }
};

namespace {

// The thread is read after the wait, so it is the one on which the waiter was resumed.
QCoro::Task<QThread *> threadAfter(QCoro::Task<int> operation)
{
    co_await operation;
    co_return QThread::currentThread();
}

// The save is queued only when the load has finished, and by then the destruction of the stores
// may have begun.
QCoro::Task<int> loadThenSave(OptionDatabaseController *store)
{
    UserOPTIONS options = co_await store->GetCurrentUserOptions("ann");
    options.Option5 = "24 Months";
    co_return co_await store->SaveUserOptions(options);
}

QCoro::Task<> loadThenDestroy(std::unique_ptr<LocalStores> *stores)
{
    co_await (*stores)->options().GetCurrentUserOptions("ann");
    stores->reset();
}

} // namespace

TEST_F(LocalStoresTest, OpensOnlyTheStoreThatIsUsed)
{
    await(writeTo("LoginUser.db3"));
    EXPECT_THAT(QDir(folder()).entryList(QDir::Files), ElementsAre("LoginUser.db3"));
}

TEST_F(LocalStoresTest, AFileWithoutItsTableGetsOne)
{
    for (const QString &fileName : fileNames) {
        // This creates the file before the store opens it, so the store finds a database that
        // lacks its table.
        sql(fileName, "create table Other (x)");
        EXPECT_EQ(await(writeTo(fileName)), 1) << fileName.toStdString();
    }
}

TEST_F(LocalStoresTest, AFileThatIsNoDatabaseIsNamedAndLeftAloneAndTriedAgain)
{
    const QByteArray contents = "Somebody's shopping list.";
    QDir().mkpath(folder());
    for (const QString &fileName : fileNames) {
        QFile file(path(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        EXPECT_THAT(errorOf(writeTo(fileName)), HasSubstr(fileName.toStdString() + ": file is not a database"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), contents);

        // The same stores object must succeed now, so a failed opening may not be remembered.
        file.remove();
        EXPECT_EQ(await(writeTo(fileName)), 1);
    }
}

TEST_F(LocalStoresTest, AFileThatCannotBeOpenedIsNamed)
{
    // A directory in the place of the file cannot be opened as a database.
    QDir().mkpath(path("LoginUser.db3"));
    EXPECT_THAT(errorOf(writeTo("LoginUser.db3")), HasSubstr("LoginUser.db3: unable to open"));
    // The password is kept apart from the database and must not be stored when the login cannot
    // be.
    EXPECT_TRUE(credentials.passwords.isEmpty());
}

TEST_F(LocalStoresTest, WaitsForALockOffTheCallersThreadAndResumesOnIt)
{
    await(writeTo("UserOptions.db3"));
    Database other(path("UserOptions.db3"));
    other.open();
    // The lock on a second connection holds the write back until that connection is closed.
    other.execute("begin exclusive");

    auto writing = threadAfter(writeTo("UserOptions.db3"));
    // Reaching this line shows that the call did not block; waiting on this thread would keep the
    // lock from ever being released.
    EXPECT_FALSE(writing.isReady());
    other.close();
    EXPECT_EQ(await(std::move(writing)), QThread::currentThread());
}

// The load is queued behind the 20 saves, so it has to see the last value.
TEST_F(LocalStoresTest, OperationsThatNobodyAwaitsRunInCallOrder)
{
    for (int index = 1; index <= 20; ++index)
        stores->options().SaveUserOptions({.Name = "ann", .Option7 = QString::number(index)});
    EXPECT_EQ(await(stores->options().GetCurrentUserOptions("ann")).Option7, "20");
}

// The login is saved without a waiter, and the new Option5 is saved by a waiter that resumes
// during the reset. Both must be finished when the reset returns.
TEST_F(LocalStoresTest, DestructionFinishesQueuedWorkAndWhatItsWaitersStart)
{
    auto saving = loadThenSave(&stores->options());
    writeTo("LoginUser.db3");
    stores.reset();

    EXPECT_TRUE(saving.isReady());
    EXPECT_THAT(sql("UserOptions.db3", "select Option5 from UserOPTIONS"), ElementsAre("24 Months"));
    EXPECT_EQ(credentials.passwords.value("ann"), "secret");
}

TEST_F(LocalStoresTest, AWaiterMayDestroyTheStores)
{
    auto doomed = std::make_unique<LocalStores>(folder(), credentials);
    auto destroying = loadThenDestroy(&doomed);
    // This save is queued behind the load whose waiter destroys the stores, and it must still
    // report its one row.
    auto saving = doomed->options().SaveUserOptions({.Name = "bob"});

    await(std::move(destroying));
    EXPECT_EQ(await(std::move(saving)), 1);
}

} // namespace zavo::test
