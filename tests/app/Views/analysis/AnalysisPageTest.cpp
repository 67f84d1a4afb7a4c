/*
 * Drives the customer and product analysis pages through their visible controls and compares rows,
 * colours, icons, alerts and session state with what the service was told to answer. Replies and
 * failures are set up before the step that triggers the request, because a page takes its items
 * from the reply to its own read. Actions that start requests are followed by a settle, or by a
 * held reply when the moment in between is being tested. The service's list of calls then shows
 * which requests were sent, and which were not.
 */
#include "app/Views/analysis/CustTabs.h"
#include "tests/app/Views/analysis/ItemsTest.h"

#include <QAccessible>

namespace zavo::test {
namespace {

using AnalysisPageTest = ItemsTest;

// Both openings start before either is awaited, so the second arrives while the first is still
// under way. Two pages on the stack, the root and one customer, show that the double request
// pushed only one page.
TEST_F(AnalysisPageTest, OpensOnceAndOnlyWhileTheUserStillWaits)
{
    auto first = app->openCustomer("C0001", customer);
    auto second = app->openCustomer("C0001", customer);
    await(std::move(first));
    await(std::move(second));
    settle();
    ASSERT_THAT(navigation().pages(), SizeIs(2));
    EXPECT_EQ(title(), customer);
    EXPECT_EQ(session().CurrentCustID, "C0001");
    screenshots("customer");

    auto late = app->openProduct("P001", product);
    // Going back before the product's opening is awaited leaves that request without a waiting
    // user. It may still complete, but must not push its page, so the root stays in front.
    navigation().goBack();
    await(std::move(late));
    EXPECT_TRUE(isAtRoot());
}

// The served arrow does not decide the state: "Pair⯆" starts closed and "Lone⯈" open. A group with
// exactly one item of its own starts open, as Lone does with c, while Pair with two and the
// nameless group with none start closed.
TEST_F(AnalysisPageTest, GroupsOpenAndCloseWithTheirArrows)
{
    // What is shown, and what a screen reader hears: the name without the arrow, and the state.
    const auto shown = [this] {
        QStringList rows;
        for (const QString &name : items()) {
            QQuickItem *row = this->row(grid(), name);
            const QAccessible::State state = QAccessible::queryAccessibleInterface(row)->state();
            // A plain row must not claim to be expandable, and a group must report one of its two
            // states, otherwise a screen reader would announce something that cannot be operated.
            EXPECT_EQ(state.expandable, state.expanded || state.collapsed) << name.toStdString();
            rows.append(row->property("description").toString()
                        + (state.expanded    ? " +"
                           : state.collapsed ? " -"
                                             : ""));
        }
        return rows;
    };
    // The offset moves the same layout from the customer's type numbers to the product's: a goes
    // from 145 to 345 and c from 125 to 325. The foreign row moves the other way, from 315 to 115,
    // and stays visible outside the groups, whereas "never" stays out even when Pair is open.
    for (const qint64 offset : {0, 200}) {
        serve({{"Pair⯆", 951},
               {"a", 145 + offset},
               {"b", 146 + offset},
               {"never", 115 + offset},
               {"Lone⯈", 952},
               {"c", 125 + offset},
               {"", 953},
               {"other side's", 315 - offset}});
        offset == 0 ? openCustomer() : openProduct();
        EXPECT_THAT(shown(), ElementsAre("Pair⯈ -", "Lone⯆ +", "c", "⯈ -", "other side's"));
        EXPECT_THAT(items(), ElementsAre("Pair", "Lone", "c", "", "other side's"));
        tap("Pair");
        tap("Lone");
        tap("");
        EXPECT_THAT(shown(), ElementsAre("Pair⯆ +", "a", "b", "Lone⯈ -", "⯆ +", "other side's"));
        // The keyboard must work like a tap: Home goes to the first row and Return closes Pair,
        // which the tap above had opened.
        press(Qt::Key_Home);
        press(Qt::Key_Return);
        EXPECT_THAT(shown(), ElementsAre("Pair⯈ -", "Lone⯈ -", "⯆ +", "other side's"));
    }

    // The platform is set before the page is opened, and the arrows are then different characters.
    // The group without items still starts closed and the one with a single item open.
    platform.name = PlatformName::Android;
    serve({{"Empty", 951}, {"Lone", 960}, {"c", 205}});
    openCustomer();
    EXPECT_THAT(shown(), ElementsAre("Empty➡ -", "Lone⬇ +", "c"));
}

// Lone is opened before Pair, so a and b come into view later than c and d although they stand
// above them. The accessible order has to follow the position on screen and not the order of
// appearance, and rows of a closed group must no longer be heard.
TEST_F(AnalysisPageTest, AScreenReaderHearsTheRowsAsShown)
{
    const auto heard = [this] {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(item(grid()));
        QStringList names;
        for (int index = 0; index < list->childCount(); ++index) {
            if (QAccessibleInterface *row = list->child(index); row->role() == QAccessible::ListItem) {
                names.append(row->text(QAccessible::Name));
                // Looking a child up by index and asking for its index must agree, or a screen
                // reader loses its place in the list.
                EXPECT_EQ(list->indexOfChild(row), index);
            }
        }
        return names;
    };
    serve({{"Pair⯆", 951}, {"a", 145}, {"b", 146}, {"Lone⯈", 952}, {"c", 125}, {"d", 125}});
    openCustomer();
    tap("Lone");
    tap("Pair");
    EXPECT_THAT(heard(), ElementsAre("Pair", "a", "b", "Lone", "c", "d"));
    tap("Pair");
    EXPECT_THAT(heard(), ElementsAre("Pair", "Lone", "c", "d"));
}

TEST_F(AnalysisPageTest, ADragResizesARowAndOpensNothing)
{
    serve({{"first", 1}, {"second", 1}});
    openCustomer();
    // The height is taken before the drag, as the later checks are relative to it: the dragged row
    // grows by 60, give or take 4, and the other keeps its height exactly.
    const qreal height = row(grid(), "first")->height();
    drag(item("rowResizeHandle"), {0, 60});
    settle();
    EXPECT_NEAR(row(grid(), "first")->height(), height + 60, 4);
    EXPECT_EQ(row(grid(), "second")->height(), height);
}

TEST_F(AnalysisPageTest, AHugeItemIsCutInItsRowAndWholeWhereItOpens)
{
    // The row shows the first 1000 UTF-16 units and an ellipsis, here the 10 of "Ask about " and
    // 990 letters. The emoji at the very end shows that the opened item has the text to its last
    // character.
    const QString huge = "Ask about " + QString(100'000, u'ж') + " 😀";
    serve({{huge, 1, 20, "RS", "White", "Green"}, {"small", 1, 30, "BO", "White", "Green"}});
    openCustomer();
    const QStringList shown = items();
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[0], huge.first(1000) + "…");
    EXPECT_EQ(shown[1], "small");

    // The row is found by its shortened text, since that is what it displays, yet the item it
    // opens must carry the full one.
    tap(shown[0]);
    EXPECT_EQ(text("ActionLabel"), huge);
}

TEST_F(AnalysisPageTest, ColoursRowsBySortOrderAndClass)
{
    // Each case holds the served item, the expected background and the expected text colour. Sort
    // orders 20, 30 and 60 and the classes RS, BO and GS override the served White and Green. With
    // sort order 2 the served colours apply, and names that are no colours fall back to black on
    // white.
    const QList<std::tuple<ZAVOStrings, QColor, QColor>> cases{
        {{"amber", 1, 20, "RS", "White", "Green"}, "#FFCF53", "red"},
        {{"blue", 1, 30, "BO", "White", "Green"}, "#7BA8F9", "blue"},
        {{"red", 1, 60, "GS", "White", "Green"}, "#F17C71", "green"},
        {{"own", 1, 2, "R", "Yellow", "#123456"}, "yellow", "#123456"},
        {{"unreadable", 1, 2, "", "?", "?"}, "white", "black"},
    };
    QList<ZAVOStrings> served;
    for (const auto &entry : cases)
        served.append(std::get<ZAVOStrings>(entry));
    serve(served);
    openCustomer();
    for (const auto &[shown, background, foreground] : cases) {
        const QQuickItem *line = row(grid(), shown.Description);
        EXPECT_EQ(line->property("color").value<QColor>(), background) << qPrintable(shown.Description);
        EXPECT_EQ(line->property("textColour").value<QColor>(), foreground) << qPrintable(shown.Description);
    }

    // A failed read appears as a row of its own, with a colour that none of the served items above
    // has.
    service.fail(GET(34));
    openProduct();
    EXPECT_EQ(row(grid(), "Bad Data Connection")->property("color").value<QColor>(), QColor("#6FC387"));
}

TEST_F(AnalysisPageTest, AddsFavouritesAndKeepsQuietWhenThatFails)
{
    openCustomer();
    click("FavToolbarItem");
    EXPECT_THAT(dismissAlert(), ElementsAre(customer, "Added as Favorite", "OK"));
    EXPECT_EQ(service.calls(POST(6)).value(0).para(1), "C0001");

    openProduct();
    screenshots("product");
    click("ShowFavourites");
    EXPECT_THAT(dismissAlert(), ElementsAre(product, "Added as Favorite", "OK"));
    // The alert of the second click was dismissed above, so a popup after this failure could only
    // come from the failure itself. Settling first gives a late one time to appear.
    service.fail(POST(7));
    click("ShowFavourites");
    settle();
    EXPECT_FALSE(hasPopup());
}

TEST_F(AnalysisPageTest, ComingBackWaitsForTheHideAndTheEyeShowsItAgain)
{
    openCustomer();
    const QStringList before = items();
    EXPECT_FALSE(isShown("ShowHidden"));
    tap(before.first());
    // The reply to the hide request is held so that the page is back in front while the hide is
    // unfinished. A reload at that point would still list the item.
    service.stall(POST(10));
    act("Hide Item");
    service.waitUntilHeld(POST(10));
    await(app->ZAVOManager.GetCompanyUser()); // A hasty reload would have been sent before this.
    // The single read is the one from opening the page; the next may only follow once the hide has
    // been answered.
    EXPECT_THAT(service.calls(GET(4)), SizeIs(1));
    service.release(POST(10));
    settle();
    EXPECT_THAT(items(), Not(Contains(before.first())));
    EXPECT_EQ(iconOf("ShowHidden"), "open_eye");

    click("ShowHidden");
    settle();
    EXPECT_THAT(service.calls(POST(9)), SizeIs(1));
    EXPECT_EQ(items(), before);
    EXPECT_FALSE(isShown("ShowHidden")) << "without its eye there is nothing to press";
}

TEST_F(AnalysisPageTest, TheEyeFollowsThePagesOwnRead)
{
    openProduct();
    // The three hidden items are served after the product has been read, so only the customer's
    // page knows of them. Back on the product the star must still be there; a count shared between
    // the pages would show the eye.
    serve({{"item"}}, 3);
    openCustomer();
    EXPECT_EQ(iconOf("ShowHidden"), "open_eye");
    leave();
    EXPECT_EQ(iconOf("ShowFavourites"), "Images/favorite.png");
}

TEST_F(AnalysisPageTest, OnlyAProspectWithoutHiddenItemsOffersDeletion)
{
    // The first opening does not say whether the customer is a prospect, so the session's list of
    // ids decides. C0001 is not in it and gets no button at all.
    session().prospectIds = {"N0001"};
    openCustomer("N0001");
    EXPECT_EQ(iconOf("ShowHidden"), "minus");
    openCustomer("C0001");
    EXPECT_FALSE(isShown("ShowHidden"));
    leave();
    EXPECT_EQ(iconOf("ShowHidden"), "minus");

    // With one hidden item the eye takes the place of the minus, even for a prospect. As no items
    // are served, the grid is not shown either.
    serve({}, 1);
    openCustomer("N0001", true);
    EXPECT_EQ(iconOf("ShowHidden"), "open_eye");
    EXPECT_FALSE(isShown("ZAVOgrid"));
}

TEST_F(AnalysisPageTest, AProspectsPageClosesOnlyOnceItIsDeleted)
{
    // The prospect flag is passed explicitly because this test puts no id in the session's list.
    openCustomer("N0001", true);
    click("ShowHidden");
    EXPECT_THAT(alert(), Contains("You are going to delete this prospect. Are you sure? "));
    answer("Cancel");
    settle();
    EXPECT_THAT(service.calls(GET(16)), IsEmpty());

    // If the deletion fails, the page must stay and the customer list must not be marked for a
    // reload.
    service.fail(GET(16));
    click("ShowHidden");
    answer("Continue ");
    settle();
    EXPECT_THAT(dismissAlert(), Contains(serverError));
    EXPECT_TRUE(front<CustTabs>());
    EXPECT_EQ(session().UpdateCustList, 0);

    service.restore(GET(16));
    click("ShowHidden");
    answer("Continue ");
    app->openChangeName(); // Keeps the main page from taking up the request to reload.
    settle();
    // The page opened in the meantime lies above the prospect's, so closing has to remove the
    // right page and not simply the top one. The root and the newer page remain.
    EXPECT_THAT(navigation().pages(), SizeIs(2));
    EXPECT_EQ(service.calls(GET(16)).last().para(1), "N0001");
    EXPECT_EQ(session().UpdateCustList, 1);
}

} // namespace
} // namespace zavo::test
