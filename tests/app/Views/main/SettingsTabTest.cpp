/*
 * Checks the settings tab by what its choices do elsewhere: in the customer and product lists, in
 * the stored options, in the session and in the calls to the service. The fixture signs in and
 * opens the tab, and several tests do so twice to see what outlasts a session. Data that the
 * sign-in reads, such as a user's filter or name, is therefore written to the database before it.
 * The filter is kept by the service while the other choices are stored locally, so the tests break
 * either side separately and check that the other still works.
 */
#include "app/models/RowText.h"
#include "service/stores/LocalStores.h"
#include "tests/support/app/AppTest.h"
#include "tests/support/app/EventClock.h"

namespace zavo::test {
namespace {

constexpr Endpoint customers = GET(5);
constexpr Endpoint setFilter = POST(29);

class SettingsTabTest : public AppTest
{
protected:
    void openTab()
    {
        signIn();
        click("SettingsPageTab");
    }
    // Picks a value from the list that a click on the label opens. An alert that the choice raises
    // is left standing, for the caller to dismiss.
    void choose(const QString &label, const QString &value)
    {
        click(label);
        pick(value);
        settle();
    }
};

TEST_F(SettingsTabTest, ChoicesTakeEffectSurviveARestartAndAreReset)
{
    // The label's object name, the value to pick, and the value that a reset brings back. The last
    // two differ in each row, so an unchanged label cannot pass for a choice or a reset.
    const std::array<QString, 3> choices[] = {
        {"MoneyVaLabel", "Currency.00", "Currency"}, {"UnitValLabel", "0.00", "0"},
        {"CustViewLabel", "Customer", "Normal"},     {"GridShowsLabel", "24 Months", "6 Months"},
        {"DisplayShowsLabel", "Code", "Name"},       {"DisplayProdShowsLabel", "Code||Name", "Name"},
    };
    openTab();
    for (const auto &[label, value, initial] : choices)
        choose(label, value);
    click("CustPageTab");
    // The lists now show a code, and a code with a name, as chosen for the two display settings.
    EXPECT_THAT(rows("CustomerListView"), Contains("C0001"));
    click("ProdPageTab");
    EXPECT_THAT(rows("ProductsListView"), Contains("P008||Baker's Flour 250 g"));

    openTab();
    click("resetItem");
    answer("Cancel");
    settle();
    for (const auto &[label, value, initial] : choices)
        EXPECT_EQ(text(label), value);
    click("resetItem");
    answer("OK");
    settle();
    for (const auto &[label, value, initial] : choices)
        EXPECT_EQ(text(label), initial);
    // The reset goes to the service too, as the filter "ALL".
    EXPECT_EQ(service.calls(setFilter).last().para(1), "ALL");
}

TEST_F(SettingsTabTest, ALanguageReachesNewPagesAndTheNextSignIn)
{
    openTab();
    choose("LanguageLabel", "German");
    // The page already open keeps its English title; the new language shows on pages made later.
    EXPECT_EQ(title(), "Settings");
    click("CustPageTab");
    click("addProspectItem");
    EXPECT_NE(title(), "Add New Prospect");

    openTab();
    EXPECT_EQ(title(), "Einstellungen");
    EXPECT_EQ(session().CurrentOptions->Option4, "German");
    window().resize(480, 640);
    // The layout follows the resize with a delay, which the screenshot has to wait out.
    ASSERT_TRUE(eventually([&] { return item("navigationBar")->width() == 480; }));
    screenshot("settings");
}

TEST_F(SettingsTabTest, TheNewestFilterDecidesTheCustomersAndARefusedOneChangesNothing)
{
    service.answer(GET(30), R"({"Table":[{"Cat":"C1","class":"North"},{"Cat":"C1","class":"South"}]})");
    openTab();
    service.delay(customers);
    choose("CustFilterValue", "South");
    dismissAlert();
    // The load for "South" is now held; restoring the endpoint afterwards lets the one for "North"
    // overtake it.
    service.waitUntilHeld(customers);
    service.restore(customers);

    click("SettingsPageTab");
    click("CustFilterValue");
    pick("North");
    EXPECT_THAT(dismissAlert(), ElementsAre("Filter Updated", "The Customer filter has been updated to: North", "OK"));
    // One request left means that the load for "North" is done and the older one is still held.
    // Its release then brings the outdated answer last.
    EXPECT_TRUE(eventually([&] { return app->ZAVOManager.pendingRequests() == 1; }));
    service.release(customers);
    settle();
    EXPECT_EQ(title(), "Customers");
    EXPECT_THAT(rows("CustomerListView"), Contains("Alder & Finch Café"));

    service.fail(setFilter);
    // A changed filter leads to the customers page, so the settings have to be opened again.
    click("SettingsPageTab");
    choose("CustFilterValue", "South");
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_EQ(text("CustFilterValue"), "North");
    EXPECT_EQ(session().CurrentUser->filter, "C1:North");
}

TEST_F(SettingsTabTest, TheFilterShowsWithoutItsKey)
{
    // The label drops the part up to the first colon, so "C10:A:B" shows as "A:B", while the
    // request carries it whole. A filter without a colon shows as it is. "all" counts in any case
    // and behind a key: both forms request "yyy".
    for (const auto &[filter, label, selector] :
         {std::array{"C10:A:B", "A:B", "C10:A:B"}, {"x", "x", "x"}, {"all", "ALL", "yyy"}, {"c0:All", "All", "yyy"}}) {
        sandbox.database().execute("UPDATE users SET filter = :filter", {{":filter", filter}});
        openTab();
        EXPECT_EQ(text("CustFilterValue"), label);
        EXPECT_EQ(service.calls(customers).last().para(1), selector);
    }
}

TEST_F(SettingsTabTest, AFailureIsNeverSentAsAFilter)
{
    service.fail(GET(30));
    openTab();
    // The failed load leaves its error text in the list as if it were a choice. Picking it must
    // raise an alert and send nothing.
    choose("CustFilterValue", "Bad Data Connection!");
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_THAT(service.calls(setFilter), IsEmpty());
}

TEST_F(SettingsTabTest, ABrokenStoreIsReportedAndTheNamesStillShow)
{
    // A folder under the database's file name keeps the store from being opened. It has to be
    // there before the sign-in, which reports the error.
    QDir().mkdir(platform.dataFolder + "/UserOptions.db3");
    signIn();
    EXPECT_EQ(dismissAlert().first(), "Error");
    settle();
    EXPECT_THAT(rows("CustomerListView"), Contains("Alder & Finch Café"));
}

TEST_F(SettingsTabTest, ShowsAChangedNameAndLogsOut)
{
    openTab();
    // Changes just the session's user, so the label can show the new name only by reading it again
    // on the way back.
    session().CurrentUser->FriendlyName = "Renamed";
    click("LblCurrentName");
    goBack();
    settle();
    EXPECT_EQ(text("LblCurrentName"), "Renamed");

    click("Btn_Logout");
    item("Btn_Signin");
    EXPECT_THAT(navigation().pages(), SizeIs(1));
    EXPECT_EQ(properties.value(PropertyKey::isUserSignedIn), false);
}

TEST_F(SettingsTabTest, OneHugeWordOfANameIsCutAndOpensTheTabAtOnce)
{
    const QString huge(1 << 20, u'n');
    sandbox.database().execute("UPDATE users SET name = :name WHERE id = 1", {{":name", huge}});
    signIn();
    // Throws away the longest time measured so far, so that the sign-in with its huge name does
    // not count. The limit below then covers opening the tab, laying it out and drawing it.
    TimedApplication::takeLongest();
    click("SettingsPageTab");
    settle();
    render();
    EXPECT_LT(TimedApplication::takeLongest(), 250);
    EXPECT_EQ(text("LblCurrentName"), rowText(huge));
}

TEST_F(SettingsTabTest, AResetKeepsAFilterThatTheServiceDoesNotDrop)
{
    sandbox.database().execute("UPDATE users SET filter = 'C1:North'");
    openTab();
    choose("CustViewLabel", "Customer");
    // Only the filter needs the service in this reset: the view still goes back to "Normal", and
    // the filter stays at what the service holds.
    service.fail(setFilter);
    click("resetItem");
    answer("OK");
    EXPECT_EQ(dismissAlert().first(), "Error");
    settle();
    EXPECT_EQ(text("CustViewLabel"), "Normal");
    EXPECT_EQ(text("CustFilterValue"), "North");
}

TEST_F(SettingsTabTest, AResetReloadsBothNameListsAsTheSettingsNowSay)
{
    sandbox.database().execute("UPDATE users SET filter = 'C1:North'");
    openTab();
    choose("DisplayShowsLabel", "Code");
    choose("DisplayProdShowsLabel", "Code");
    service.forgetCalls();
    click("resetItem");
    answer("OK");
    settle();
    EXPECT_EQ(text("CustFilterValue"), "ALL");
    // The reset changes both the filter and the way names show, yet the customers are loaded once,
    // with the new filter already in the request.
    ASSERT_THAT(service.calls(customers), SizeIs(1));
    EXPECT_EQ(service.calls(customers)[0].para(1), "yyy");

    click("CustPageTab");
    EXPECT_THAT(rows("CustomerListView"), Contains("Alder & Finch Café"));
    click("ProdPageTab");
    EXPECT_THAT(rows("ProductsListView"), Contains("Baker's Flour 250 g"));
}

TEST_F(SettingsTabTest, OptionsOfEarlierVersionsAreRepaired)
{
    signIn();
    OptionDatabaseController &store = app->context().stores.options();
    // Read after a first sign-in and then spoilt with padded, empty and outdated values, which the
    // next sign-in has to cope with.
    UserOPTIONS old = await(store.GetCurrentUserOptions(session().CurrentUserName));
    old.Option2 = " Sales Value ";
    old.Option6 = old.Option9 = "";
    old.Option7 = "2";
    await(store.SaveUserOptions(old));

    openTab();
    EXPECT_EQ(text("DisplayShowsLabel"), "Name");
    EXPECT_EQ(text("DisplayProdShowsLabel"), "Name");
    // Read from the store again, as the repair must be saved and not just shown. The store is
    // fetched anew because the reference above dates from before the second sign-in.
    const UserOPTIONS stored = await(app->context().stores.options().GetCurrentUserOptions(session().CurrentUserName));
    EXPECT_THAT((QStringList{stored.Option6, stored.Option7, stored.Option8}), ElementsAre("0", "0", "0"));
}

TEST_F(SettingsTabTest, ARefillRunsThePagesIndicator)
{
    constexpr Endpoint company = GET(26);
    openTab();
    service.stall(company);
    click("resetItem");
    // Even a cancelled reset fills the page again, which sends the request held here without
    // changing a setting.
    answer("Cancel");
    service.waitUntilHeld(company);
    click("CustPageTab");
    EXPECT_TRUE(isShown("activityIndicator"));
    service.release(company);
    settle();
    EXPECT_FALSE(isShown("activityIndicator"));
}

} // namespace
} // namespace zavo::test
