/*
 * Signs in under different platform names and checks what the main page shows and whether it reads
 * the address book. The test object is itself the address book that the platform hands out, so a
 * test can lock it before signing in. The name has to be set before that too, because the page
 * takes both into account as it starts.
 */
#include "app/Views/main/MainPage1.h"
#include "app/platform/IContactsManager.h"
#include "tests/support/app/AppTest.h"

namespace zavo::test {
namespace {

struct AddressBook : IContactsManager
{
    QCoro::Task<QList<LocalContact>> GetAllContacts() override
    {
        // The body is a coroutine, so the error reaches whoever awaits the task and is not thrown
        // at the call itself.
        if (isLocked)
            throw Error("Locked");
        co_return {LocalContact()};
    }
    QCoro::Task<QList<LocalContact>> GetContactsWithIDs(QList<int>, QStringList) override { co_return {}; }
    QCoro::Task<std::optional<LocalContact>> CreateContact(LocalContact) override { co_return {}; }
    QCoro::Task<> UpdateContact(LocalContact) override { co_return; }

    bool isLocked = false;
};

// The book comes first, so that it outlives the application.
struct MainPagePlatformTest : AddressBook, AppTest
{
    MainPagePlatformTest() { platform.contacts = this; }
};

TEST_F(MainPagePlatformTest, OnlyWindowsHasArrowsAndThePopupAndSkipsTheAddressBook)
{
    for (const QString &name : {PlatformName::UWP, PlatformName::Android}) {
        SCOPED_TRACE(name.toStdString());
        // UWP stands for Windows here. The contacts are left unread there, the arrows are shown
        // and the lists come in a popup; on Android all three are the other way round.
        const bool isWindows = name == PlatformName::UWP;
        platform.name = name;
        signIn();
        EXPECT_EQ(front<MainPage1>()->contacts().has_value(), !isWindows);
        EXPECT_EQ(isShown("scrollToStart"), isWindows);
        EXPECT_EQ(isShown("scrollToEnd"), isWindows);

        click("listsItem");
        EXPECT_THAT(choices(), SizeIs(4));
        EXPECT_EQ(isShown("inPlacePicker"), !isWindows);
        pick("Top Customers This Week");
        settle();
        EXPECT_EQ(title(), "Top Customers This Week");
    }
}

TEST_F(MainPagePlatformTest, AnAddressBookThatCannotBeReadIsReported)
{
    platform.name = PlatformName::iOS;
    isLocked = true;
    signIn();
    // The text of the thrown error is what the user reads in the alert, and the contacts stay
    // unset.
    EXPECT_THAT(dismissAlert(), ElementsAre("Error getting Contacts", "Locked", "OK"));
    EXPECT_FALSE(front<MainPage1>()->contacts());
}

} // namespace
} // namespace zavo::test
