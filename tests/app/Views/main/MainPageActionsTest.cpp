/*
 * Calls the handlers of the main page directly and checks which page, link or service call comes
 * of each. Signing in brings up the page that the handlers belong to, and the stack is taken back
 * to it between openers. Questions are answered by the text of their buttons, in the order in
 * which they appear.
 */
#include "app/Views/editors/ReminderPage.h"
#include "app/Views/main/MainPage1.h"
#include "tests/support/app/AppTest.h"

namespace zavo::test {
namespace {

using MainPageActionsTest = AppTest;

TEST_F(MainPageActionsTest, DisconnectingSignsOutOnlyWhenConfirmedAndAccepted)
{
    constexpr Endpoint disconnect = POST(28);
    // Starts the disconnection, answers its questions in the order given and waits until all is
    // done.
    const auto go = [this](const QStringList &answers) {
        front<MainPage1>()->DisconnectButtonHandler();
        for (const QString &button : answers)
            answer(button);
        settle();
    };
    signIn();
    go({"Cancel"});
    // Yes or No alone sends nothing: the last question can still be cancelled, and then no call
    // may be made.
    go({"OK", "Yes", "Cancel"});
    go({"OK", "No", "Cancel"});
    EXPECT_THAT(service.calls(disconnect), IsEmpty());

    service.fail(disconnect);
    go({"OK", "Yes", "OK"});
    EXPECT_EQ(dismissAlert().first(), "Error");
    // The answer to the second question travels in the call, as "True" for Yes and "False" for No.
    EXPECT_EQ(service.calls(disconnect).last().para(1), "True");
    // A refused disconnection must leave the user signed in on the main page.
    ASSERT_TRUE(front<MainPage1>());

    service.restore(disconnect);
    go({"OK", "No", "OK"});
    EXPECT_EQ(service.calls(disconnect).last().para(1), "False");
    item("Btn_Signin");
    EXPECT_EQ(properties.value(PropertyKey::isUserSignedIn), false);
}

TEST_F(MainPageActionsTest, TheConnectPageGetsTheEncodedTokenAndAddress)
{
    // The token holds '+' and '&', which would change the query if sent as they are. Encoded,
    // a+b&c becomes a%2Bb%26c and the '@' becomes %40. The failed second attempt must not open
    // another link.
    service.answer(GET(26),
                   R"({"Table":[{"CoToken":"a+b&c","connectionstringname":"","Email":"x@y.z","DataSourceType":1}]})");
    signIn();
    front<MainPage1>()->EnterCodeButtonHandler();
    settle();
    service.fail(GET(26));
    front<MainPage1>()->EnterCodeButtonHandler();
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_THAT(launcher.links,
                ElementsAre("https://www.example.invalid/ZAVOConnect.aspx?Token=a%2Bb%26c&Email=x%40y.z"));
}

TEST_F(MainPageActionsTest, EachOpenerLeadsToItsPage)
{
    signIn();
    MainPage1 *page = front<MainPage1>();
    const CustList customer{"C0001", "Alder"};
    const std::pair<std::function<void()>, QString> openers[] = {
        {[&] { page->HandlerOfTopTwentyButton(); }, "Top Customers"},
        {[&] { page->HandlerOfProdTopTwentyButton(); }, "Top Products"},
        {[&] { page->HandlerOfProdTopOppsButton(); }, "Top Opportunities"},
        {[&] { page->HandlerOfFavouritesButton(); }, "Favourites"},
        {[&] { page->Fav_ItemTapped(customer); }, "Alder"},
        {[&] { page->OnSelectedIndexChanged({customer}, 0); }, "Alder"},
        {[&] { page->OnSelectedIndexChanged({customer}, -1); }, "Customers"},
    };
    for (const auto &[open, expected] : openers) {
        open();
        settle();
        EXPECT_EQ(title(), expected);
        // Returns to the main page, so that each opener starts from the same place.
        navigation().popToRoot(page);
    }
    // Two openers lead to the page of Alder, but only one of them may read the analysis.
    EXPECT_THAT(service.calls(GET(4)), SizeIs(1)) << "a suggestion opens without its analysis items";
    page->AddUserButtonHandler();
    item("emailField");
    navigation().popToRoot(page);
    page->HandlerOfReminderSelectedItem({.Reminderid = 7});
    EXPECT_TRUE(front<ReminderPage>());

    EXPECT_EQ(page->GetCustName("C0001"), "Alder & Finch Café");
    EXPECT_EQ(page->GetProdName("P001"), "Espresso Beans 250 g");
    // The code is compared by case, and one that is not found gives an empty name.
    EXPECT_EQ(page->GetCustName("c0001"), "");
}

} // namespace
} // namespace zavo::test
