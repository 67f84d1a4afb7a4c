/*
 * Checks how a user's options are read, saved, reset and deleted. Calls go through the controller
 * of the fixture's stores, while sql() looks at UserOptions.db3 on a connection of its own and so
 * shows what is really in the table. Asking for the options of an unknown name adds a row of
 * defaults, so optionsOf() also serves to create users.
 */
#include "tests/service/stores/StoresFixture.h"

#include <gmock/gmock.h>

namespace zavo::test {

using testing::ElementsAre;
using testing::HasSubstr;

class OptionStoreTest : public StoresFixture
{
protected:
    OptionDatabaseController &options() { return stores->options(); }
    UserOPTIONS optionsOf(const QString &name) { return await(options().GetCurrentUserOptions(name)); }
    QStringList sql(const QString &statement) { return StoresFixture::sql("UserOptions.db3", statement); }
};

TEST_F(OptionStoreTest, ANewUserGetsTheDefaultsOnce)
{
    const UserOPTIONS defaults{1,         "ann",      "Currency", "0", "Name", "Normal",
                               "English", "6 Months", "0",        "0", "0",    "Name"};
    // The second read must find the row that the first one added; another insert would show as Id
    // 2.
    EXPECT_EQ(optionsOf("ann"), defaults);
    EXPECT_EQ(optionsOf("ann"), defaults);
}

TEST_F(OptionStoreTest, NamesAreStoredWholeAndMatchExactly)
{
    int id = 0;
    // Compared as numbers, "7" and "007" would share a row, and with case ignored so would "ann"
    // and "Ann". The eight names, the empty one included, must get the Ids 1 to 8.
    for (const QString &name :
         QStringList{"ann", "Ann", "7", "007", "zoë.müller@example.com", "' or ''='", "%1 ?", {}}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(optionsOf(name).Id, ++id);
        const UserOPTIONS again = optionsOf(name);
        EXPECT_EQ(again.Id, id);
        EXPECT_EQ(again.Name, name);
    }
}

TEST_F(OptionStoreTest, SavingANewNameAddsARowWithEachSlotInItsColumn)
{
    EXPECT_EQ(await(options().SaveUserOptions({42, "ann", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})), 1);
    EXPECT_THAT(sql("select * from UserOPTIONS"), ElementsAre("1|ann|a|b|c|d|e|f|g|h|i|j"));
    EXPECT_THAT(
        sql("select group_concat(name, ' ') from pragma_table_info('UserOPTIONS')"),
        ElementsAre("_id Name Option0 Option1 Option2 Option3 Option4 Option5 Option6 Option7 Option8 Option9"));
}

TEST_F(OptionStoreTest, SavingWritesTheRowOfTheNameWhateverTheId)
{
    const UserOPTIONS bob = optionsOf("bob");
    const UserOPTIONS ann = optionsOf("ann");
    // bob has Id 1 and ann Id 2, so the second round saves ann under bob's Id.
    for (const int id : {ann.Id, bob.Id, 0, 99}) {
        EXPECT_EQ(await(options().SaveUserOptions({.Id = id, .Name = "ann", .Option7 = QString::number(id)})), 1);
        EXPECT_EQ(optionsOf("ann"), (UserOPTIONS{.Id = ann.Id, .Name = "ann", .Option7 = QString::number(id)}));
        EXPECT_EQ(optionsOf("bob"), bob);
    }
}

TEST_F(OptionStoreTest, AResetLeavesOtherUsersAlone)
{
    await(options().SaveUserOptions({.Name = "bob", .Option0 = "No Decimals"}));
    await(options().SaveUserOptions({.Name = "ann", .Option0 = "0.00"}));

    // ann had row 2. The reset leaves her a new row 3, with "None" in Option2 where a new user
    // gets "Name".
    const UserOPTIONS reset{3, "ann", "Currency", "0", "None", "Normal", "English", "6 Months", "0", "0", "0", "Name"};
    EXPECT_EQ(await(options().ResetCurrentUserOptions("ann")), reset);
    EXPECT_THAT(sql("select Name, Option0 from UserOPTIONS"), ElementsAre("bob|No Decimals", "ann|Currency"));
}

TEST_F(OptionStoreTest, AResetThatFailsHalfWayKeepsTheOldRow)
{
    await(options().SaveUserOptions({.Name = "ann", .Option0 = "0.00"}));
    sql("create trigger refuse before insert on UserOPTIONS begin select raise(abort, 'disk full'); end");

    // The trigger aborts any insert, so a reset that has already removed the old row must bring it
    // back. The read below finds that row and needs no insert itself.
    EXPECT_THAT(errorOf(options().ResetCurrentUserOptions("ann")), HasSubstr("disk full"));
    EXPECT_EQ(optionsOf("ann").Option0, "0.00");
}

TEST_F(OptionStoreTest, DeletesById)
{
    const UserOPTIONS ann = optionsOf("ann");
    optionsOf("bob");
    EXPECT_EQ(await(options().DeleteUserOptions(ann)), 1);
    EXPECT_EQ(await(options().DeleteUserOptions(ann)), 0);
    EXPECT_THAT(sql("select Name from UserOPTIONS"), ElementsAre("bob"));
}

} // namespace zavo::test
