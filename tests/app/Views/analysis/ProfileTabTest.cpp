/*
 * Opens the profile tab, changes choices through their pick lists and checks labels, offered
 * entries and requests sent. The choices come from one read and each change is sent on its own, so
 * the tests fail or count these two separately. Reopening a customer shows whether a change was
 * really kept.
 */
#include "app/models/RowText.h"
#include "tests/app/Views/analysis/ItemsTest.h"
#include "tests/support/app/EventClock.h"

namespace zavo::test {

struct Profile : ItemsTest
{
    // Signs in before any test body runs, so replies changed by a test do not affect the sign-in.
    Profile() { signIn(); }

    void open(const QString &id)
    {
        openCustomer(id);
        click("ShowProfileTab");
    }

    void change(const QString &label, const QString &value)
    {
        click(label);
        pick(value);
        settle();
    }

    // Closes the list again, since it would otherwise still be open when the next label is
    // clicked.
    QStringList choicesOf(const QString &label)
    {
        click(label);
        QStringList offered = choices();
        click("CloseBtn");
        return offered;
    }
};

TEST_F(Profile, OpensOnTheCustomersKindAndSendsNothing)
{
    open("C0001");
    screenshot("profile");
    // Counts two texts for each of nine rows; the individual side below has ten.
    EXPECT_THAT(textsIn("businessProfileStack"), SizeIs(2 * 9));
    EXPECT_NE(text("IndSubClassLabel"), "Select");
    EXPECT_EQ(text("GrpOneLabel"), "Select");
    click("individualSegmentButton");
    EXPECT_FALSE(isShown("businessProfileStack"));
    EXPECT_THAT(textsIn("individualProfileStack"), SizeIs(2 * 10));

    // This customer opens straight on the individual side. Filling in the labels must not count as
    // a change, so nothing has been sent.
    open("C0012");
    EXPECT_NE(text("ISexLabel"), "Select");
    EXPECT_THAT(service.calls(POST(3)), IsEmpty());
}

TEST_F(Profile, AChangeIsThereOnReopeningAndAClassBringsItsSubclasses)
{
    open("C0007");
    EXPECT_THAT(choicesOf("IndSubClassLabel"), IsEmpty());
    change("IndClassLabel", "Food Service");
    change("IndSubClassLabel", "Catering");
    change("IndClassLabel", "Accommodation");
    // A subclass belongs to its class, so Catering may not survive the move from Food Service to
    // Accommodation.
    EXPECT_EQ(text("IndSubClassLabel"), "Select");
    change("IndSubClassLabel", "Hotels");
    change("IndSubClassLabel", "Hotels");
    // Five changes are made but four are sent: Food Service, Catering, Accommodation and Hotels
    // once.
    EXPECT_THAT(service.calls(POST(3)), SizeIs(4)) << "the value that is shown is not sent again";

    click("individualSegmentButton");
    change("IGrpOneLabel", "Club member");
    EXPECT_TRUE(service.calls(POST(3)).last().body.contains(R"("ProfileBusInd":0)"));

    leave();
    open("C0007");
    EXPECT_EQ(text("IndClassLabel"), "Accommodation");
    EXPECT_EQ(text("IndSubClassLabel"), "Hotels");
    EXPECT_EQ(text("GrpOneLabel"), "Select");
    EXPECT_THAT(choicesOf("IndSubClassLabel"), ElementsAre("Hotels", "Guest Houses"));
}

TEST_F(Profile, AFailedChangeIsReportedAndTakenBack)
{
    open("C0007");
    change("IndClassLabel", "Food Service");
    change("IndSubClassLabel", "Catering");
    // The failure starts only after two changes have been kept. Taking back the class must also
    // restore its subclass and the list of subclasses, which a new class would have replaced.
    service.fail(POST(3));
    change("IndClassLabel", "Retail Trade");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", "Error:Server response status code: InternalServerError", "OK"));
    EXPECT_EQ(text("IndClassLabel"), "Food Service");
    EXPECT_EQ(text("IndSubClassLabel"), "Catering");
    EXPECT_THAT(choicesOf("IndSubClassLabel"), Contains("Restaurants"));
}

TEST_F(Profile, ChoicesAreNeitherDoubledNorMixedWithAFailure)
{
    service.fail(GET(7));
    open("C0001");
    EXPECT_TRUE(isShown("individualProfileStack"));
    // The row that reports the failure must not end up among the choices.
    EXPECT_THAT(session().IndSubClass, IsEmpty());

    // Without a choice of sex the list is read at every load.
    service.restore(GET(7));
    sandbox.database().execute("DELETE FROM profile_choices WHERE type = 6");
    open("C0002");
    open("C0003");
    // Two loads have gone by, so choices that were added instead of replaced would appear twice.
    EXPECT_THAT(choicesOf("LocateLabel"), ElementsAre("City centre", "Business park", "Rural"));
}

TEST_F(Profile, OneHugeWordIsCutInItsRowAndAsAChoiceAtOnce)
{
    // One word of 1,048,576 letters offers no place to break a line, which makes laying it out
    // whole costly.
    const QString huge(1 << 20, u'x');
    const QString reply = R"({"Table":[{"ID":1,"Type":16,"SortOrder":1,"TypeDesc":"Business Type","item":"%1",
                                        "BusInd":1}]})";
    service.answer(GET(7), reply.arg(huge).toUtf8());
    // Drops what was measured so far, so that the first limit covers only the opening and drawing,
    // and the second only the pick list.
    TimedApplication::takeLongest();
    open("C0001");
    settle();
    render();
    EXPECT_LT(TimedApplication::takeLongest(), 250);
    EXPECT_EQ(text("BusTypeLabel"), rowText(huge));

    click("BusTypeLabel");
    EXPECT_THAT(choices(), Contains(rowText(huge)));
    EXPECT_LT(TimedApplication::takeLongest(), 250);
}

} // namespace zavo::test
