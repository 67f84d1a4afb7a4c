/*
 * Drives the notifications tab with clicks and checks the outcome from three sides: the rows on
 * show, the calls that reached the test service, and the session. The fixture signs in and opens
 * the tab; a test then scripts an endpoint to fail, drop, hold or answer before the step that
 * sends the request. Tests of overlapping requests keep one order: hold, click, wait until held,
 * act meanwhile, release, settle. Answers arrive after the click that asked for them, so checks
 * that depend on one come after a settle or a wait.
 */
#include "app/Views/main/MainPage1.h"
#include "tests/support/app/AppTest.h"

namespace zavo::test {
namespace {

constexpr Endpoint box = GET(53);
constexpr Endpoint setStatus = POST(52);

class NotificationsTabTest : public AppTest
{
protected:
    void openTab()
    {
        signIn();
        click("NTFPageTab");
    }
    QStringList shown() { return rows("NTFListView"); }
    void remove(const QString &subject)
    {
        rightClick(row("NTFListView", subject));
        pick("Delete");
        settle();
    }
    // Joins four parameters of the latest status call, so that one string such as "4 3 1 32"
    // checks them together and in order. last() needs a recorded call, so this belongs after a
    // step that has sent one.
    QString lastStatusChange()
    {
        const Call call = service.calls(setStatus).last();
        return QStringList{call.para(1), call.para(2), call.para(3), call.para(4)}.join(' ');
    }
};

TEST_F(NotificationsTabTest, OpeningMarksReadUntilTheHighlightGoes)
{
    openTab();
    screenshot("notifications");
    // Taken by reference while the tab's page is in front, so the loop reads the icon's present
    // value on each round.
    const TabItemModel &icon = front<MainPage1>()->currentPage()->context;
    for (const char *subject : {"Quarterly targets", "Price change", "Call them back"}) {
        EXPECT_EQ(icon.CurrentIcon(), "ZavoDesk.Images.reminders_red.png");
        click(row("NTFListView", subject));
        settle();
        EXPECT_EQ(title(), "Read Notification");
        EXPECT_TRUE(session().CurrentNTF->Recipient.endsWith("; "));
        goBack();
        settle();
    }
    EXPECT_EQ(icon.CurrentIcon(), "ZavoDesk.Images.reminders_filled.png");
    // Three rows were opened but two calls went out: one of them opens without a status change.
    EXPECT_THAT(service.calls(setStatus), SizeIs(2));
    EXPECT_EQ(lastStatusChange(), "5 2 1 16");
}

TEST_F(NotificationsTabTest, DeletingMarksTheUsersOwnSide)
{
    openTab();
    remove("Price change");
    EXPECT_EQ(lastStatusChange(), "4 3 1 32");
    EXPECT_THAT(shown(), ElementsAre("Call them back", "Quarterly targets"));

    click("NTFBtnDraft");
    remove("Visit plan");
    // Deleting a draft ends the call in "0 4", where deleting the received row above ended it in
    // "1 32".
    EXPECT_EQ(lastStatusChange(), "3 1 0 4");
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(NotificationsTabTest, ALateBoxIsDroppedAndAPullReloads)
{
    openTab();
    service.delay(box);
    click("NTFBtnDraft");
    service.waitUntilHeld(box);
    // Restored before the next click, so that the sent box gets its answer while the draft box's
    // request stays held.
    service.restore(box);
    click("NTFBtnSent");
    row("NTFListView", "Samples sent");
    // The older request is answered last here, and its rows must not replace those of the box
    // chosen after it.
    service.release(box);
    settle();
    EXPECT_THAT(shown(), ElementsAre("Samples sent"));

    // Written straight to the database, so "Visit plan" can show up here only through a new load,
    // which the drag down sets off.
    sandbox.database().execute("UPDATE notifications SET status = 2 WHERE id = 3");
    drag(row("NTFListView", "Samples sent"), {0, 350});
    settle();
    EXPECT_THAT(shown(), ElementsAre("Visit plan", "Samples sent"));
}

TEST_F(NotificationsTabTest, TheRowOfAFailedBoxOpensNothingAndOffersNoDelete)
{
    openTab();
    // The first element names the pair type, which lets the second be plain braces. A failing
    // service and a dropped connection give different error rows.
    for (const auto &[failing, shownRow] : {std::pair<bool, QString>{true, "ERROR"}, {false, "ERROR { 0 }"}}) {
        failing ? service.fail(box) : service.drop(box);
        click("NTFBtnSent");
        settle();
        ASSERT_THAT(shown(), ElementsAre(shownRow));
        // Loading the box made calls of its own; without them, calls() shows what the two clicks
        // on the error row send.
        service.forgetCalls();
        click(row("NTFListView", shownRow));
        rightClick(row("NTFListView", shownRow));
        settle();
        EXPECT_FALSE(hasPopup());
        EXPECT_EQ(title(), "Notifications");
        EXPECT_THAT(service.calls(), IsEmpty());
    }
}

TEST_F(NotificationsTabTest, WithoutTheSenderNothingIsSentUntilItCanBeRead)
{
    // Set before the sign-in, so that no earlier answer can supply the sender.
    service.fail(GET(102));
    openTab();
    remove("Price change");
    EXPECT_EQ(dismissAlert().first(), "Error");
    click("NTFBtnAdd");
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_THAT(service.calls(setStatus), IsEmpty());

    service.restore(GET(102));
    // With a uid that is no number, the SourceID of 1 expected below cannot have been read from
    // it.
    session().CurrentUser->uid = "no number";
    click("NTFBtnAdd");
    settle();
    EXPECT_EQ(title(), "New Notification");
    EXPECT_EQ(session().CurrentNTF->SourceID, 1);
}

TEST_F(NotificationsTabTest, ASecondTapOpensNothingMore)
{
    openTab();
    service.stall(setStatus);
    click(row("NTFListView", "Price change"));
    // Makes sure that the first tap's call is under way, so that the second tap falls in the
    // middle of it.
    service.waitUntilHeld(setStatus);
    click(row("NTFListView", "Call them back"));
    service.release(setStatus);
    settle();
    EXPECT_THAT(navigation().pages(), SizeIs(2));
    EXPECT_EQ(text("MessageHeader"), "Price change");
    EXPECT_THAT(service.calls(setStatus), SizeIs(1));
}

TEST_F(NotificationsTabTest, ADraftThatIsStillBeingStoredShowsAsStored)
{
    constexpr Endpoint store = POST(50);
    openTab();
    click("NTFBtnDraft");
    click(row("NTFListView", "Visit plan"));
    fill("MessageHeader", "Changed plan");
    click("ForwardNotificationButton");
    item("SendNotificationButton");

    // Sending the forward takes the draft's editor off the stack, and its store is the second.
    service.stall(store, 1);
    click("SendNotificationButton");
    dismissAlert();
    service.waitUntilHeld(store);
    // With the held store as the one request pending, the others have been answered by now, so the
    // new header has to reach the list without their help.
    ASSERT_TRUE(eventually([&] { return app->ZAVOManager.pendingRequests() == 1; }));
    service.release(store);
    EXPECT_EQ(dismissAlert().first(), "Saved");
    settle();
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("Changed plan", "FWD:Changed plan"));
}

TEST_F(NotificationsTabTest, ChoosingABoxMovesNoButtonAndInitialsStayInTheirBadge)
{
    // arg() fills the lowest number left, so the first call sets the id and the second the sender.
    // The variable hides the fixture's row() within this test.
    const QString row = R"({"NotificationID":%1,"SenderID":2,"Notification_StatusID":8,"TypeID":4,"SourceTypeID":2,)"
                        R"("TimeSent":"2020-01-02T03:04:05","CustID":"","ProdID":"","CustName":"","ProdName":"",)"
                        R"("MessageHead":"Head","MessageText":"Text","Sender":"%2","Recipient":"b@x","NameFrom":"A"})";
    service.answer(box, QString(R"({"Table":[%1,%2]})")
                            .arg(row.arg(1).arg("wwwe@wwww.example"), row.arg(2).arg("manager@example.com"))
                            .toUtf8());
    openTab();
    const QStringList buttons{"NTFBtnReceived", "NTFBtnSent", "NTFBtnDraft", "NTFBtnAdd"};
    const auto places = [&] {
        QList<qreal> xs;
        for (const QString &button : buttons)
            xs << item(button)->x();
        return xs;
    };
    const QList<qreal> before = places();
    for (const QString &button : {"NTFBtnSent", "NTFBtnDraft", "NTFBtnReceived"}) {
        click(button);
        settle();
        EXPECT_EQ(places(), before) << button.toStdString();
    }

    // The initials are the first two characters on either side of the @, in capitals. Four times W
    // makes a wide label, which puts the badge's width to the test.
    QStringList initials;
    for (QQuickItem *frame :
         findAll([](const QQuickItem *item) { return item->objectName() == "FrameExtContainer"; })) {
        // Found by position: the badge has to stay the first child of its frame.
        QQuickItem *badge = frame->childItems().first();
        for (QQuickItem *label : findAll([](const QQuickItem *item) { return item->inherits("QQuickText"); }, frame)) {
            initials << label->property("text").toString();
            EXPECT_LE(label->property("contentWidth").toReal(), badge->width()) << initials.last().toStdString();
            EXPECT_LE(badge->width(), frame->width());
        }
    }
    EXPECT_THAT(initials, ElementsAre("WW@WW", "MA@EX"));
    screenshot("notifications-initials");
}

} // namespace
} // namespace zavo::test
