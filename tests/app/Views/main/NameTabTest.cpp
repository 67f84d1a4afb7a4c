/*
 * Checks the customer and product tabs: browsing by letter, searching, ranked lists, favourites,
 * new prospects, failed loads and the keyboard. Names are read on signing in, so an answer or
 * failure for them is set up before signIn(). The rows on screen are then compared in order, since
 * both the search and the letters decide the order as well as the choice. The last fixture fills
 * the list with thousands of rows to see that the view keeps up with the current one.
 */
#include "app/models/NameSearchModel.h"
#include "tests/support/app/AppTest.h"

#include <QTest>

#include <span>

namespace zavo::test {
namespace {

constexpr Endpoint customers = GET(5);
constexpr Endpoint products = GET(35);
// Small enough to work out each result by hand. The ids A12 and 120 both contain 12, and all three
// names contain "ann" in some case.
const QByteArray fewNames = R"({"Table":[
    {"cid":"A12","cname":"Hannah","BGColor":"#0000CC","TxtColor":"Black"},
    {"cid":"120","cname":"Joanne","BGColor":"#0000cc","TxtColor":"Black"},
    {"cid":"C0001","cname":"anna","BGColor":"Red","TxtColor":"Black"}]})";

class NameTabTest : public AppTest
{
protected:
    // Both endpoints get the same reply, so that one set of expectations serves both tabs. The
    // answers must be in place before signing in, which reads the names.
    void signInToFewNames()
    {
        service.answer(customers, fewNames);
        service.answer(products, fewNames);
        signIn();
    }
    QStringList shown() { return rows("CustomerListView"); }
};

TEST_F(NameTabTest, BothTabsBrowseByLetterAndBySearch)
{
    signInToFewNames();
    // Only A12 counts as a prospect, although 120 has the same colour written in lower case.
    EXPECT_EQ(session().prospectIds, QSet<QString>{"A12"});
    for (const auto &[tab, list, letters, field] :
         {std::array{"CustPageTab", "CustomerListView", "charsStack", "searchField"},
          std::array{"ProdPageTab", "ProductsListView", "prodcharsStack", "ProdsearchField"}}) {
        click(tab);
        EXPECT_THAT(textsIn(letters), ElementsAre("A", "H", "J"));
        fill(field, "ANN");
        // Case is ignored, and a name that begins with the text comes before those that only
        // contain it.
        EXPECT_THAT(rows(list), ElementsAre("anna", "Hannah", "Joanne"));
        fill(field, "12");
        fill(field, "");
        // The ids are searched as well: 120 begins with 12 and so comes before A12. Emptying the
        // field leaves this result in place.
        EXPECT_THAT(rows(list), ElementsAre("Joanne", "Hannah"));
        // With an empty field the button brings back all names, in the order of the reply.
        click("searchButton");
        EXPECT_THAT(rows(list), ElementsAre("Hannah", "Joanne", "anna"));
        fill(field, "h");
        click(itemWithText("A", letters));
        EXPECT_THAT(rows(list), ElementsAre("anna"));
        // Choosing a letter drops the search and clears its field.
        EXPECT_EQ(text(field), "");
    }
}

TEST_F(NameTabTest, ARowOpensItsCustomerAndTheSearchIsBackAfterwards)
{
    signInToFewNames();
    fill("searchField", "12");
    for (const auto &[name, isProspect] : {std::pair{"Hannah", true}, {"Joanne", false}}) {
        click(row("CustomerListView", name));
        settle();
        EXPECT_EQ(title(), name);
        EXPECT_EQ(session().CurrentCustIsProspect, isProspect);
        goBack();
        settle();
        // Coming back must restore both the text and its result, so the next name can be opened
        // from the same list.
        EXPECT_EQ(text("searchField"), "12");
        EXPECT_THAT(shown(), ElementsAre("Joanne", "Hannah"));
    }
}

TEST_F(NameTabTest, NamesAreNotReadBeforeTheOptions)
{
    signIn();
    // Takes the options away after signing in and shows the tabs again, so the names have to wait
    // for the options. Only one request may be pending until then.
    session().CurrentOptions.reset();
    service.forgetCalls();
    app->showTabPage();
    EXPECT_EQ(app->ZAVOManager.pendingRequests(), 1) << "only the notification counters";
    settle();
    EXPECT_THAT(shown(), Contains("Alder & Finch Café"));
    screenshot("customers");
    window().resize(480, 640);
    // The layout follows the new window size with a delay, so the width is awaited before anything
    // is clicked.
    ASSERT_TRUE(eventually([&] { return item("navigationBar")->width() == 480; }));
    click("ProdPageTab");
    screenshot("products");

    click("CustPageTab");
    click("scrollToEnd");
    // One click moves the bar to 200 and not to its very end. The value is awaited, as it need not
    // be reached at once.
    EXPECT_TRUE(eventually([&] { return item("charsStack")->property("contentX") == 200; }));
}

TEST_F(NameTabTest, TheArrowsTurnOnlyALetterBarThatIsCutShort)
{
    // Three names give three letters, which fit into 480 pixels. The products keep the names of
    // the service, whose letters do not.
    service.answer(customers, fewNames);
    signIn();
    window().resize(480, 640);
    ASSERT_TRUE(eventually([&] { return item("navigationBar")->width() == 480; }));
    for (const auto &[tab, isCutShort] : {std::pair{"CustPageTab", false}, {"ProdPageTab", true}}) {
        click(tab);
        for (const char *arrow : {"scrollToStart", "scrollToEnd"})
            EXPECT_TRUE(eventually([&] { return item(arrow)->isEnabled() == isCutShort; })) << tab << arrow;
    }
}

TEST_F(NameTabTest, AFailedLoadShowsAsARowThatOpensNothingAndIsTriedAgain)
{
    service.fail(customers);
    service.drop(products);
    signIn();
    // The two failures differ in their row: a refused read shows "None", a closed connection shows
    // its message.
    for (const auto &[tab, list, analysis, heading, placeholder] :
         {std::tuple{"CustPageTab", "CustomerListView", GET(4), "Customers", "None"},
          std::tuple{"ProdPageTab", "ProductsListView", GET(34), "Products",
                     "The server 127.0.0.1 closed the connection before its reply was complete."}}) {
        click(tab);
        settle();
        EXPECT_THAT(rows(list), ElementsAre(placeholder));
        click(row(list, placeholder));
        settle();
        EXPECT_EQ(title(), heading);
        // A click on the row of a failed load must not be taken for a name, so no analysis is
        // asked for.
        EXPECT_THAT(service.calls(analysis), IsEmpty());
    }
    EXPECT_THAT(textsIn("prodcharsStack"), IsEmpty()) << "a failure row offers no letter";

    service.restore(products);
    // Leaving the tab and returning is what starts the load again; the service alone being back
    // changes nothing on screen.
    click("CustPageTab");
    settle();
    click("ProdPageTab");
    EXPECT_THAT(rows("ProductsListView"), Contains("Baker's Flour 250 g"));
}

TEST_F(NameTabTest, EveryRankedListOpensWithItsCodeAndOffersNoDelete)
{
    signIn();
    const std::tuple<Endpoint, QString, QString> lists[] = {
        {customers, "Top Customer Opportunities", "mop"},  {customers, "Top Customers This Week", "BGW"},
        {customers, "Top Customers This Month", "BGM"},    {customers, "Top Customers This Year", "top"},
        {products, "Top Product Opportunities", "mop"},    {products, "Products Trending This Week", "TRW"},
        {products, "Products Trending This Month", "TRM"}, {products, "Top Products This Week", "BGW"},
        {products, "Top Products This Month", "BGM"},      {products, "Top Products This Year", "top"},
    };
    // The lists of both tabs differ only in the code they send, which is parameter 1 of the same
    // endpoint that reads the names.
    for (const auto &[endpoint, name, code] : lists) {
        const QString list = endpoint == customers ? "CustItemList" : "ProdItemList";
        click(endpoint == customers ? "CustPageTab" : "ProdPageTab");
        click("listsItem");
        pick(name);
        settle();
        EXPECT_EQ(title(), name);
        EXPECT_EQ(service.calls(endpoint).last().para(1), code);
        ASSERT_THAT(rows(list), Not(IsEmpty()));
        rightClick(row(list, rows(list).first()));
        // Rows here are ranked by the service, so unlike favourites they offer no menu on a right
        // click.
        EXPECT_FALSE(hasPopup());
        screenshot("ranked");
        goBack();
    }
}

TEST_F(NameTabTest, AFavouriteIsRemovedOrOpened)
{
    signIn();
    for (const auto &[tab, list] : {std::pair{"CustPageTab", "CustItemList"}, {"ProdPageTab", "ProdItemList"}}) {
        click(tab);
        click("favouritesItem");
        const QStringList before = rows(list);
        ASSERT_THAT(before, SizeIs(2));
        // Removes the first of the two, then opens the second, to see that the row left behind
        // still leads to its own page.
        rightClick(row(list, before[0]));
        pick("Delete");
        settle();
        EXPECT_THAT(rows(list), ElementsAre(before[1]));

        click(row(list, before[1]));
        settle();
        EXPECT_EQ(title(), before[1]);
        // The first step back leaves the opened page, the second the favourites, so the next round
        // can click its tab.
        goBack();
        goBack();
    }
}

TEST_F(NameTabTest, AllCustomersShowUnderAnEmptyFieldWhenTheSearchIsLeftForAnotherTab)
{
    signInToFewNames();
    fill("searchField", "ann");
    EXPECT_THAT(shown(), ElementsAre("anna", "Hannah", "Joanne"));
    click("ProdPageTab");
    click(row("ProductsListView", "Hannah"));
    settle();
    goBack();
    settle();
    click("CustPageTab");
    // The search is not kept across the visit to the other tab, so the empty field must go with
    // the full list and not with the three names found for "ann", whose order differs.
    EXPECT_EQ(text("searchField"), "");
    EXPECT_THAT(shown(), ElementsAre("Hannah", "Joanne", "anna"));
}

TEST_F(NameTabTest, AProspectIsCreatedOnceAndAFailureKeepsThePage)
{
    constexpr Endpoint create = GET(15);
    signIn();
    click("addProspectItem");
    fill("NameField", "0 Tea & Co");
    screenshot("prospect");
    click("SaveButton");
    answer("Cancel");
    EXPECT_THAT(service.calls(create), IsEmpty());

    service.fail(create);
    click("SaveButton");
    // The blank at the end belongs to the text of the button.
    answer("Continue ");
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_EQ(text("NameField"), "0 Tea & Co");

    service.stall(create);
    click("SaveButton");
    answer("Continue ");
    service.waitUntilHeld(create);
    // The first request is still held, so a second click must not even ask for confirmation, or
    // the prospect could be created twice.
    click("SaveButton");
    EXPECT_FALSE(hasPopup());
    service.release(create);
    settle();
    EXPECT_THAT(shown(), Contains("0 Tea & Co"));
    EXPECT_THAT(session().prospectIds, SizeIs(2));
    EXPECT_EQ(session().UpdateCustList, 0);
}

TEST_F(NameTabTest, AProspectIsCreatedOnceWhenTheServiceClosesBeforeItsAnswer)
{
    constexpr Endpoint create = GET(15);
    signIn();
    click("addProspectItem");
    fill("NameField", "0 Tea & Co");
    // The request arrives but its answer is lost. The application cannot know whether the prospect
    // exists, so it must report the error and not send the request again by itself.
    service.dropAnswer(create);
    click("SaveButton");
    answer("Continue ");
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_THAT(service.calls(create), SizeIs(1));
    EXPECT_EQ(text("NameField"), "0 Tea & Co");
}

TEST_F(NameTabTest, AProspectShowsAlsoWhenTheUserWasBackBeforeIt)
{
    constexpr Endpoint create = GET(15);
    signIn();
    click("addProspectItem");
    fill("NameField", "0 Tea & Co");
    service.stall(create);
    click("SaveButton");
    answer("Continue ");
    service.waitUntilHeld(create);
    goBack();
    // Makes sure that the list is in front before the answer is let through, so the new name has
    // to be added to a list already shown.
    item("CustomerListView");
    service.release(create);
    settle();
    EXPECT_THAT(shown(), Contains("0 Tea & Co"));
}

TEST_F(NameTabTest, ACutNameShowsWholeOnHoverAndOnFocusInItsRow)
{
    // Six times 44 characters, less the blank at the end, gives 263, far too long for a row.
    const QString name = QString("Alder & Finch Café, Wholesale and Catering, ").repeated(6).trimmed();
    const QString reply = R"({"Table":[{"cid":"A12","cname":"%1","BGColor":"#0000CC","TxtColor":"Black"}]})";
    service.answer(customers, reply.arg(name).toUtf8());
    signIn();
    QQuickItem *shown = row("CustomerListView", name);
    QTest::mouseMove(&window(), shown->mapToScene(shown->boundingRect().center()).toPoint());
    EXPECT_TRUE(showsHint(name)) << "on hover";
    // Moves the mouse off the row, so that the second hint can only come from the focus.
    QTest::mouseMove(&window(), {1, window().height() - 1});
    click("searchField");
    // Tabs until the row has the focus, and gives up after five.
    for (int tabs = 0; tabs < 5 && !shown->hasActiveFocus(); ++tabs)
        press(Qt::Key_Tab);
    ASSERT_TRUE(shown->hasActiveFocus());
    EXPECT_TRUE(showsHint(name)) << "on focus";
}

/// As many rows as the list where End once left the view at the top.
class NameTabKeysTest : public AppTest
{
protected:
    NameTabKeysTest()
        : AppTest({.customers = 6592})
    {
    }

    QQuickItem *list() { return item("CustomerListView"); }
    int current() { return list()->property("currentIndex").toInt(); }
    int count() { return list()->property("count").toInt(); }
    // The second Tab from the search field lands in the list.
    void toList()
    {
        click("searchField");
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
    }
    /// Without waiting: the next key may come before the next frame.
    void expectCurrentRowShown(const QString &steps)
    {
        const std::string step = steps.toStdString();
        // Draws a frame at once, so that the places measured below are those the user would see
        // after this key.
        render();
        auto *row = list()->property("currentItem").value<QQuickItem *>();
        // A failure here ends only this helper, and the walk goes on with its next key. The
        // message names the keys that led here.
        ASSERT_TRUE(row) << step << " row " << current() << " of " << count();
        EXPECT_EQ(row->property("index").toInt(), current()) << step;
        EXPECT_TRUE(row->hasActiveFocus()) << step;
        // The row is measured in the coordinates of the list, where 0 to its height is the visible
        // part. A row cut at either edge fails.
        const QRectF area = row->mapRectToItem(list(), row->boundingRect());
        EXPECT_GE(area.top(), 0) << step << " row " << current();
        EXPECT_LE(area.bottom(), list()->height()) << step << " row " << current();
    }
};

TEST_F(NameTabKeysTest, TheViewFollowsTheCurrentRowThroughKeysAndNewFilters)
{
    signIn();
    toList();
    // One row more than the 6592 customers asked for.
    ASSERT_EQ(count(), 6593);
    // Jumps between both ends and mixes in single rows and pages, so that short moves start right
    // after long ones. It finishes with End, which is why the last row is current afterwards.
    const Qt::Key walk[] = {Qt::Key_Down, Qt::Key_End,      Qt::Key_Up,     Qt::Key_Home,     Qt::Key_PageDown,
                            Qt::Key_End,  Qt::Key_PageUp,   Qt::Key_PageUp, Qt::Key_Home,     Qt::Key_End,
                            Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_End};
    QString keys;
    const auto take = [&](std::span<const Qt::Key> steps) {
        for (const Qt::Key key : steps) {
            // Collects the whole way so far, since a failure may depend on the keys before the
            // last one.
            keys += QKeySequence(key).toString() + ' ';
            press(key);
            expectCurrentRowShown(keys);
        }
    };
    take(walk);
    EXPECT_EQ(current(), count() - 1);

    fill("searchField", "an");
    toList();
    expectCurrentRowShown("a search");
    EXPECT_EQ(current(), 0);
    take(walk);

    // A new set of rows while the list has the focus, as after a reload, starts again at the top.
    auto *names = qobject_cast<NameSearchModel *>(list()->property("model").value<QObject *>());
    for (const QString &letter : {"B", "C", "M"}) {
        // Set on the model itself, because a click on a letter could take the focus away from the
        // list.
        names->showLetter(letter);
        expectCurrentRowShown(letter);
        EXPECT_EQ(current(), 0);
        take(walk);
    }
}

} // namespace
} // namespace zavo::test
