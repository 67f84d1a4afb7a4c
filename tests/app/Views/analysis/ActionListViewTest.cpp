/*
 * Checks the list of actions that opens from an item on a customer or product page: which rows it
 * offers, what each does and which page is in front afterwards. The constructor serves the same
 * items to both sides, and openCustomer() or openProduct() picks the side. From there tap() opens
 * the list for an item and act() chooses a row. Tests that need other items or a failing service
 * arrange that before the request concerned is sent.
 */
#include "app/Views/analysis/ActionListView.h"

#include "app/Views/analysis/CustTabs.h"
#include "app/Views/analysis/ProdTabs.h"
#include "app/models/RowText.h"
#include "tests/app/Views/analysis/ItemsTest.h"
#include "tests/support/app/EventClock.h"

namespace zavo::test {
namespace {

struct ActionListViewTest : ItemsTest
{
    // In a mailto link the comma would separate recipients and the question mark would begin
    // header fields such as bcc. The reply in the constructor spells out the same text, so change
    // both together.
    static inline const QString address = "a@b.c,d@e.f?bcc=g@h.i";

    // The first item names a related product and customer and gets an "Open" row, the second names
    // neither. Their classes differ too: "RW" has a colour of its own, "abc" falls back to gray.
    ActionListViewTest()
    {
        serve({{"Sales fell", 7, 20, "RW", "White", "Black", "P002", "C0002", "Related"}, {"Alone", 8, 1, "abc"}});
        service.answer(GET(37), R"({"Table":[{"contactID":1,"Ctype":"H","Fullname":"Ann","CPoint":"+1 23;ext=4"},
            {"contactID":2,"Ctype":"E","Fullname":"Bo","CPoint":"a@b.c,d@e.f?bcc=g@h.i"}]})");
    }

    void actOnItem(const QString &caption)
    {
        tap("Sales fell");
        act(caption);
        settle();
    }
};

TEST_F(ActionListViewTest, OffersWhatFitsTheItemAndTheSide)
{
    openCustomer();
    tap("Sales fell");
    // Contacts come first, then the related item, then the fixed actions.
    EXPECT_THAT(rows("ActionView"), ElementsAre("+1 23;ext=4", address, "Open Related", "Add Note", "Send Notification",
                                                "Hide Item", "Send Email", "Home Page"));
    EXPECT_EQ(title(), "Actions for:  " + customer);
    EXPECT_TRUE(shows("Phone:+1 23;ext=4 {Ann}"));
    EXPECT_EQ(front<ActionListView>()->property("classColour"), QColor("#FFCF53"));
    screenshots("actions");

    openProduct();
    service.fail(GET(37));
    tap("Sales fell");
    EXPECT_EQ(rows("ActionView").first(), "-");
    // A product has no contacts of its own, so the customer named by the item is asked for. When
    // that read fails, a "-" row takes the place of the contacts.
    EXPECT_EQ(service.calls(GET(37)).last().para(1), "C0002");
    leave();
    tap("Alone");
    EXPECT_THAT(textsIn("ActionView"), ElementsAre("Add Note", "Click to add a note to  " + product,
                                                   "Send Notification", "Click to send a notification", "Hide Item",
                                                   "Click to Hide this ZAVO entry", "Send Email", "Home Page"));
    EXPECT_EQ(title(), "Actions for: " + product);
    EXPECT_EQ(front<ActionListView>()->property("classColour"), QColor("gray"));
    act("Home Page");
    EXPECT_TRUE(isAtRoot());
}

TEST_F(ActionListViewTest, ALongNoteLeavesTheActionsInReachOfTheKeyboard)
{
    session().CurrentLang = "de-DE";
    // 80 times 13 characters make a text of 1040, enough to crowd out the list if the header could
    // grow freely.
    serve({{QString("A long note. ").repeated(80), 900, 0, "GN"}, {"Alone"}});
    openCustomer();
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    screenshots("long-item");
    press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(front<ActionListView>());
    screenshots("long-actions");
    EXPECT_GT(item("ActionView")->height(), window().height() / 2);
    // End goes to the last row, "Home Page", so arriving at the root proves that the keyboard
    // reaches the whole list.
    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_TRUE(isAtRoot());
}

TEST_F(ActionListViewTest, WritesEmailsThroughSafeLinks)
{
    openCustomer();
    actOnItem("Send Email");
    // The list has already closed while the question is still open. Choosing an address row goes
    // back to the root instead.
    EXPECT_TRUE(front<CustTabs>());
    answer("No");
    settle();
    EXPECT_THAT(launcher.links, IsEmpty());

    launcher.takesLinks = false;
    actOnItem(address);
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(alert(), Contains("Do you want to send an email to " + address + " ?"));
    answer("Yes");
    EXPECT_THAT(dismissAlert(), ElementsAre("Email Error", "Email is not supported on this device", "OK"));
    // Comma, question mark and equals sign are escaped as %2C, %3F and %3D, so the whole text
    // stays one recipient and adds no bcc field.
    EXPECT_THAT(launcher.links, ElementsAre("mailto:a@b.c%2Cd@e.f%3Fbcc%3Dg@h.i"));
}

TEST_F(ActionListViewTest, CallsExceptOnAWindowsDesktop)
{
    openCustomer();
    actOnItem("+1 23;ext=4");
    EXPECT_THAT(dismissAlert(), ElementsAre("Not Supported", "Telephone is not supported on this device", "OK"));
    settle();

    platform.isDesktop = false;
    actOnItem("+1 23;ext=4");
    EXPECT_THAT(alert(), Contains("Do you want to call +1 23;ext=4?"));
    answer("Yes");
    settle();
    // The plus sign stays, while blank, semicolon and equals sign become %20, %3B and %3D. The
    // extension thus remains part of the number.
    EXPECT_THAT(launcher.links, ElementsAre("tel:+1%2023%3Bext%3D4"));
}

TEST_F(ActionListViewTest, OpensTheRelatedItemAndComesBack)
{
    openCustomer();
    actOnItem("Open Related");
    ASSERT_TRUE(front<ProdTabs>());
    EXPECT_EQ(session().CurrentProdID, "P002");
    actOnItem("Open Related");
    ASSERT_TRUE(front<CustTabs>());
    EXPECT_EQ(session().CurrentCustID, "C0002");

    // Four pages lie above the first customer: its action list, product P002, that product's
    // action list and customer C0002. Going back must also restore the current customer in the
    // session.
    for (int step = 0; step < 4; ++step)
        leave();
    EXPECT_EQ(title(), customer);
    EXPECT_EQ(session().CurrentCustID, "C0001");
}

TEST_F(ActionListViewTest, ComposesANotificationAboutTheItem)
{
    openProduct();
    actOnItem("Send Notification");
    EXPECT_EQ(text("MessageHeader"), "Re: " + product);
    const NTF &composed = *session().CurrentNTF;
    EXPECT_EQ(composed.MessageText, "Sales fell");
    EXPECT_EQ(composed.SourceID, 1);
    // The notification takes the product of the page, P001, not the item's related P002. The
    // customer stays null although the item names C0002.
    EXPECT_EQ(composed.ProdID, "P001");
    EXPECT_TRUE(composed.CustID.isNull());
    click("RecipientText");
    pick(choices().first());
    click("SendNotificationButton");
    settle();
    EXPECT_THAT(service.calls(POST(51)), SizeIs(1));
    EXPECT_THAT(stored("SELECT head FROM notifications WHERE text = 'Sales fell'"), ElementsAre("Re: " + product));
}

TEST_F(ActionListViewTest, AddsANoteOfTheItemsKindOnBothPages)
{
    for (const QString id : {"C0001", "P001"}) {
        id == "C0001" ? openCustomer() : openProduct();
        actOnItem("Add Note");
        fill("NoteField", "From the list");
        // No button saves the note; it must be stored once its page is left.
        leave();
        EXPECT_TRUE(front<ActionListView>());
        // Contains is needed because the second pass also finds the note of the first.
        EXPECT_THAT(stored("SELECT subject, kind FROM notes WHERE text = 'From the list'"), Contains(id + "|1"));
    }
}

TEST_F(ActionListViewTest, ReportsAFailedNoteOrHide)
{
    service.fail(POST(11));
    service.fail(POST(10));
    openCustomer();
    actOnItem("Add Note");
    EXPECT_THAT(dismissAlert(), Contains(serverError));
    // No tap() is needed, as the list stays in front after the failed note. The failed hide does
    // close it.
    act("Hide Item");
    EXPECT_THAT(dismissAlert(), Contains(serverError));
    EXPECT_TRUE(front<CustTabs>());
}

TEST_F(ActionListViewTest, OneHugeWordOpensAtOnceWholeInTheHeaderAndCutInARow)
{
    // 1 << 20 is 1,048,576 characters without a place to break the line. The word is the
    // description in the first item and the related name in the second.
    const QString huge(1 << 20, u'x');
    const QList<ZAVOStrings> items{
        {huge, 7, 20, "RW"},
        {"Sales fell", 7, 20, "RW", "White", "Black", "P002", "C0002", huge},
    };
    for (const ZAVOStrings &item : items) {
        serve({item});
        openCustomer();
        // Drops what was measured so far, so that the check below covers just the tap, the page
        // change and the drawing.
        TimedApplication::takeLongest();
        tap(rowText(item.Description));
        settle();
        render();
        EXPECT_LT(TimedApplication::takeLongest(), 250) << qPrintable(item.Description.first(10));
        EXPECT_EQ(text("ActionLabel"), item.Description);
        screenshots(item.RelatedName.isEmpty() ? "actions-huge-header" : "actions-huge-row");
        if (!item.RelatedName.isEmpty()) {
            EXPECT_THAT(rows("ActionView"), Contains(rowText("Open " + huge)));
            act(rowText("Open " + huge));
            settle();
            EXPECT_EQ(title(), rowText(huge));
        }
        // Takes the pages of this pass off the stack before the next one opens its customer.
        navigation().popToRoot(front<Page>());
        settle();
    }
}

} // namespace
} // namespace zavo::test
