/*
 * Checks that logins are kept in LoginUser.db3 while their passwords go to the credential store
 * alone. The tests save and delete through the controller, then compare the rows with the
 * fixture's credentials, since the two must change together. The last test holds a password
 * removal half-way and destroys the stores meanwhile.
 */
#include "tests/service/stores/StoresFixture.h"

#include <QFile>

#include <gmock/gmock.h>

#include <coroutine>

namespace zavo::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Passwords = QHash<QString, QString>;

// Suspends whoever awaits it and keeps the handle, so that a test decides when the coroutine goes
// on.
struct Gate : std::suspend_always
{
    void await_suspend(std::coroutine_handle<> handle) { waiter = handle; }

    std::coroutine_handle<> waiter;
};

/// Holds a removal at its gate.
struct SlowCredentialStore : MemoryCredentialStore
{
    // The name is taken by value because it is used after the suspension, when the caller's string
    // may be gone.
    QCoro::Task<> removePassword(QString userName) override
    {
        co_await gate;
        passwords.remove(userName);
    }

    Gate gate;
};

} // namespace

class LoginStoreTest : public StoresFixture
{
protected:
    UserDatabaseController &logins() { return stores->logins(); }
    int save(const LoginUser &login) { return await(logins().SaveItemAsync(login)); }
};

TEST_F(LoginStoreTest, RemembersThePasswordOutsideTheFile)
{
    EXPECT_THAT(await(logins().GetLastLoginAsync()), IsEmpty());
    EXPECT_EQ(save({1, "ann", "first-secret"}), 1);
    EXPECT_EQ(save({1, "ann", "second-secret"}), 1);
    restart();

    EXPECT_THAT(await(logins().GetLastLoginAsync()), ElementsAre(LoginUser{1, "ann", "second-secret"}));
    // quote() tells an empty text, shown as '', from a null, shown as NULL.
    EXPECT_THAT(sql("LoginUser.db3", "select _id, Name, quote(Password) from LoginUser"), ElementsAre("1|ann|''"));
    QFile file(path("LoginUser.db3"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret"));

    // A login whose password is no longer in the credential store is still given, with an empty
    // password.
    credentials.passwords.clear();
    EXPECT_THAT(await(logins().GetLastLoginAsync()), ElementsAre(LoginUser{1, "ann", ""}));
}

TEST_F(LoginStoreTest, AnotherUsersLoginTakesTheFormerPasswordAway)
{
    save({1, "ann", "a"});
    save({1, "bob", "b"});
    EXPECT_THAT(await(logins().GetLoginList()), ElementsAre(LoginUser{1, "bob", "b"}));
    EXPECT_EQ(credentials.passwords, (Passwords{{"bob", "b"}}));
}

TEST_F(LoginStoreTest, IdZeroAddsARowAndAnUnknownIdWritesNothing)
{
    save({1, "ann", "a"});
    EXPECT_EQ(save({0, "bob", "b"}), 1);
    // Id 1 can be written in an empty table, but 7 matches no row and adds none, so no password
    // may be kept for it either.
    EXPECT_EQ(save({7, "eve", "e"}), 0);

    EXPECT_THAT(await(logins().GetLastLoginAsync()), ElementsAre(LoginUser{1, "ann", "a"}));
    EXPECT_EQ(await(logins().GetItemAsync(2)), (LoginUser{2, "bob", "b"}));
    EXPECT_EQ(await(logins().GetItemAsync(7)), std::nullopt);
    EXPECT_FALSE(credentials.passwords.contains("eve"));
}

TEST_F(LoginStoreTest, ThePasswordGoesWithTheLastRowOfItsName)
{
    save({0, "ann", "a"});
    save({0, "ann", "a"});
    // Row 1 has the same name and still needs the password. The call below removes no row, so it
    // must not take the password away although it gives the name.
    EXPECT_EQ(await(logins().DeleteItemAsync({.Id = 2})), 1);
    EXPECT_EQ(await(logins().DeleteItemAsync({.Id = 2, .Name = "ann"})), 0);
    EXPECT_TRUE(credentials.passwords.contains("ann"));

    // Only the Id is given here, so the name whose password goes must come from the row.
    EXPECT_EQ(await(logins().DeleteItemAsync({.Id = 1})), 1);
    EXPECT_THAT(credentials.passwords, IsEmpty());
}

TEST_F(LoginStoreTest, TheCredentialStoreMayAnswerAfterTheStoresAreGone)
{
    SlowCredentialStore slow;
    auto doomed = std::make_unique<LocalStores>(folder(), slow);
    doomed->logins().SaveItemAsync({1, "ann", "a"});
    // Replacing ann by bob removes ann's password, which stops at the gate. The stores are then
    // gone when resume() lets the save finish, so the rest of it must not touch them.
    auto saving = doomed->logins().SaveItemAsync({1, "bob", "b"});
    doomed.reset();
    EXPECT_FALSE(saving.isReady());

    ASSERT_TRUE(slow.gate.waiter);
    slow.gate.waiter.resume();
    EXPECT_EQ(await(std::move(saving)), 1);
    EXPECT_EQ(slow.passwords, (Passwords{{"bob", "b"}}));
}

} // namespace zavo::test
