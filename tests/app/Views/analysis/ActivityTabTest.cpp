/*
 * Checks the sales grid and graph tabs of the customer and product pages, and the drill-down from
 * an amount to its transactions. Replies and options are set first, because opening the tab reads
 * them; captions(), line() and cells() then tell what is on screen. The prefix "" stands for the
 * customer page and "Prod" for the product page. A customer's grid comes from GET(13) for six
 * months and from GET(44) for 24, a product's from GET(43) for both, and a drill-down from
 * GET(10). Tests about timing hold some of these replies back and release them out of order.
 */
#include "app/Views/analysis/CellDrillDown.h"
#include "app/Views/analysis/CustTabs.h"
#include "app/Views/analysis/ProdTabs.h"
#include "app/models/RowText.h"
#include "tests/app/Views/analysis/FiguresTest.h"
#include "tests/support/app/EventClock.h"

#include <QTest>

namespace zavo::test {

using ActivityTabTest = FiguresTest;

TEST_F(ActivityTabTest, ADrillDownAddsUpToItsCell)
{
    // Cents are shown so that the sum of the transactions can be compared with the text of the
    // cell without a rounding gap.
    options().Option0 = "Currency.00";
    for (const QString prefix : {"", "Prod"}) {
        for (const QString months : {"6 Months", "12 Months", "24 Months"}) {
            SCOPED_TRACE((prefix + months).toStdString());
            options().Option5 = months;
            options().Option7 = months == "12 Months" ? "1" : "0";
            openTab("ShowGrid", prefix);
            // One column for the name and one for each month: "24 Months" gives 1 + 24 = 25.
            EXPECT_EQ(model().columns().size(), 1 + months.section(' ', 0, 0).toInt());
            int row = 0;
            // Column 2 is the second month. A row with no sales there would have nothing to add
            // up, so the first one with an amount is taken; the served data must contain one.
            while (line(row).at(2) == "$0.00")
                ++row;
            const QStringList shown = line(row);
            const QString month = captions().at(2);
            screenshots(prefix + "activity-" + months.left(2).trimmed());

            doubleTap(row, 2);
            ASSERT_TRUE(front<CellDrillDown>());
            EXPECT_EQ(title(), shown[0] + " for " + month);
            EXPECT_EQ(captions().mid(2, 2), QStringList({"Salesperson", "Value"}));
            Decimal sum;
            for (const Transaction &sale : front<CellDrillDown>()->CellTrans)
                sum += sale.salevalue;
            // The sum goes through the same two-decimal currency format as the grid, so that
            // brackets and separators agree as well.
            EXPECT_EQ(NumberFormat("C2").text(sum), shown[2]);
            screenshots(prefix + "drill-down");
            // The first leave() closes the drill-down, the second the page, since the next pass
            // opens its own.
            leave();
            leave();
        }
    }
}

TEST_F(ActivityTabTest, ADrillDownFormatsItsLinesAndShowsAFailureAsOne)
{
    // The amount 1234.565 lies halfway between two cents and must become 1,234.57; rounding to the
    // even digit would give 1,234.56. The name loses its blanks, a negative amount goes in
    // brackets, and 12.5 is already a percentage and is not multiplied.
    service.answer(GET(10), R"({"Table":[{"D":"2021-03-03T00:00:00","N":" Tea ","S":"AB","V":1234.565,"M":-2,"U":3,
                                          "P":4.5,"%":12.5}]})");
    openTab("ShowGrid");
    // Column 1 is the first month. A double tap on column 0 would open the page of the name
    // instead.
    doubleTap(0, 1);
    EXPECT_THAT(line(0), ElementsAre("03-Mar", "Tea", "AB", "$1,234.57", "($2.00)", "3.00", "$4.50", "12.50%"));
    EXPECT_EQ(cells(0)[1]->width(), 200);
    leave();

    service.fail(GET(10));
    doubleTap(0, 1);
    // A failure takes the place of the lines, with its text in the name column. The captions are
    // then the bare field names, where a good reply has "Salesperson" for S and "Value" for V.
    EXPECT_EQ(line(0).at(1), "Bad Data Connection");
    EXPECT_THAT(captions(), ElementsAre("D", "N", "S", "V", "M", "U", "P", "%"));
}

TEST_F(ActivityTabTest, TheOptionsDecideNamesAndFormats)
{
    const struct
    {
        QString prefix;
        UserOPTIONS options;
        // The name and the first amount of the only row. The two sides read different options: a
        // customer page takes the number format from Option0 and the name from Option2, a product
        // page takes them from Option1 and Option9. So the last case shows " Tea " although
        // Option2 says "Code". Without decimals 1234.5 becomes 1,235, rounded away from zero.
        QStringList expected;
    } cases[] = {
        {"", {.Option0 = "Currency", .Option2 = "Name||Code", .Option6 = "x"}, {"Tea||T1", "$1,235"}},
        {"", {.Option0 = "Currency.00", .Option2 = "Code", .Option6 = "1"}, {"T1", "$1,234.50"}},
        {"", {.Option0 = "No Decimals", .Option2 = "Code", .Option7 = "1"}, {" Tea ", "1,235"}},
        {"", {.Option2 = "Code||Name", .Option6 = "7", .Option7 = "5"}, {"T1||Tea", "1,234.50"}},
        {"Prod", {.Option0 = "Currency", .Option1 = "0.00", .Option6 = "2", .Option9 = "Code"}, {" T1 ", "1,234.50"}},
        {"Prod", {.Option1 = "0", .Option2 = "Code", .Option6 = "2"}, {" Tea ", "1,235"}},
    };
    // These two endpoints cover both sides at six months. Code and name are served with blanks
    // around them, which shows in which cases they are trimmed.
    for (const Endpoint read : {GET(13), GET(43)})
        service.answer(read, gridReply({{" T1 ", " Tea ", "1234.5"}}));
    for (const auto &each : cases) {
        options() = each.options;
        openTab("ShowGrid", each.prefix);
        EXPECT_EQ(line(0).first(2), each.expected);
        EXPECT_THAT(captions(), ElementsAre("Item", "Jul-21", "Aug-21", "Sep-21", "Oct-21", "Nov-21", "Dec-21"));
        // Opening the grid must not write options back, not even in place of values such as "x".
        EXPECT_EQ(options(), each.options);
        leave();
    }
}

TEST_F(ActivityTabTest, ANameOpensItsPageUnlessItIsAGroups)
{
    openTab("ShowGrid");
    const QString name = line(0).first();
    doubleTap(0, 0);
    ASSERT_TRUE(front<ProdTabs>());
    EXPECT_EQ(title(), name);
    // The names in a product's grid are customers, so a double tap leads back to a customer page,
    // now the third on the stack. The two leave() calls return to the first.
    click("ProdShowGridTab");
    doubleTap(0, 0);
    ASSERT_TRUE(front<CustTabs>());
    leave();
    leave();

    click("GrpLabel");
    // Entry 1 is a real grouping, so the rows are now groups. A group has no page to open, but its
    // amounts still drill down.
    pick(choices().at(1));
    settle();
    service.forgetCalls();
    doubleTap(0, 0);
    EXPECT_THAT(service.calls(), IsEmpty());
    doubleTap(0, 1);
    // The grouping goes along with the drill-down request; without one this parameter is "0".
    EXPECT_EQ(service.calls(GET(10)).at(0).para(4), "10");
}

TEST_F(ActivityTabTest, AChoiceIsSavedAndActsAfterTheActionsListToo)
{
    serve({{.Description = "An item", .Opptype = 1, .OppClass = "CS"}});
    openCustomer();
    tap("An item");
    settle();
    service.forgetCalls();
    leave();
    // Back from the actions list, the grid must not be read yet, as its tab has not been opened.
    EXPECT_THAT(service.calls(GET(13)), IsEmpty());

    click("ShowGridTab");
    select("ValLabel", "Margin");
    settle();
    EXPECT_EQ(text("ValLabel"), "Margin");
    EXPECT_EQ(service.calls(GET(13)).at(0).para(2), "1");
    // Read from the store and not from the session, so this proves that the choice was saved.
    // "Margin" is "1" both in the request and in Option6.
    EXPECT_EQ(await(app->context().stores.options().GetCurrentUserOptions("demo@example.com")).Option6, "1");
}

TEST_F(ActivityTabTest, TheNewestRequestIsShownWithItsOwnGrouping)
{
    openTab("ShowGrid");
    const QString heading = captions().first();
    // From here on three requests overlap: the grid for grouping 1, held back; a drill-down from
    // the old rows; and the grid for grouping 2, which overtakes the first.
    service.delay(GET(13));
    click("GrpLabel");
    const QStringList groupings = choices();
    pick(groupings[1]);
    service.waitUntilHeld(GET(13));

    // The rows on screen are still the ungrouped ones.
    service.stall(GET(10));
    doubleClick(cells(0)[1]);
    service.waitUntilHeld(GET(10));
    // The drill-down must follow the rows that were clicked, which are ungrouped and so send "0",
    // not the grouping just picked.
    EXPECT_EQ(service.calls(GET(10)).at(0).para(4), "0");

    // New grid requests are answered again, while the one for grouping 1 stays held until its
    // release below.
    service.restore(GET(13));
    select("GrpLabel", groupings[2]);
    ASSERT_TRUE(eventually([&] { return captions().first() != heading; }));
    const QStringList newest = captions() + line(0);
    service.release(GET(13));
    // The stalled drill-down is the one request left, so the outdated grid reply has arrived by
    // now and had its chance to replace the newer rows.
    ASSERT_TRUE(eventually([&] { return app->ZAVOManager.pendingRequests() == 1; }));
    EXPECT_EQ(captions() + line(0), newest);
}

TEST_F(ActivityTabTest, AFailedGroupingReadIsNoGroupingAndIsReadAgain)
{
    constexpr Endpoint groupings = GET(5);
    service.drop(groupings);
    openTab("ShowGrid");
    click("GrpLabel");
    EXPECT_EQ(dismissAlert().first(), "Error");
    EXPECT_EQ(text("GrpLabel"), "None");

    service.restore(groupings);
    service.forgetCalls();
    // Covering the page and coming back makes it appear again, which must repeat the failed read
    // exactly once.
    push<CellDrillDown>();
    leave();
    ASSERT_THAT(service.calls(groupings), SizeIs(1));
    EXPECT_EQ(service.calls(groupings)[0].para(1), "pgp");
    click("GrpLabel");
    const QStringList offered = choices();
    EXPECT_THAT(offered, SizeIs(testing::Gt(1)));
    EXPECT_FALSE(offered.join(' ').contains("closed")) << offered.join(", ").toStdString();
    // Closes the open list of choices without picking one.
    press(Qt::Key_Escape);
}

TEST_F(ActivityTabTest, TheGridComesBackAfterNoActivityAndKeepsItsCaptionsOnAFailure)
{
    // The tab reads its grid again whenever its page comes back to the front, so a new reply takes
    // effect without reopening the customer.
    const auto reappear = [this] {
        push<CellDrillDown>();
        leave();
    };
    service.answer(GET(13), gridReply({}));
    openTab("ShowGrid");
    EXPECT_EQ(text("ValText"), "No Activity to Show");
    EXPECT_FALSE(isShown("grid") || isShown("ValLabel") || isShown("GrpLabel"));

    service.answer(GET(13), gridReply({{"T1", "Tea", "5"}}));
    reappear();
    EXPECT_EQ(text("ValText"), "Showing");
    EXPECT_EQ(line(0).first(), "Tea");

    service.fail(GET(13));
    reappear();
    // The failure becomes a row of its own with a zero amount. Unlike in a drill-down, the month
    // captions remain.
    EXPECT_EQ(line(0).first(2), QStringList({"Bad Data Connection", "$0"}));
    EXPECT_EQ(captions().last(), "Dec-21");
}

TEST_F(ActivityTabTest, AProspectHasNeitherGridNorGraph)
{
    // The second argument makes the customer a prospect. Both tabs then show a text in place of
    // figures.
    openCustomer("C0001", true);
    click("ShowGridTab");
    EXPECT_THAT(textsIn("ShowGrid"), ElementsAre("No Activity to Show"));
    screenshot("prospect-activity");
    click("ShowGraphTab");
    EXPECT_THAT(textsIn("ShowGraph"), ElementsAre("No Activity to Graph"));
    EXPECT_TRUE(isShown("SalesGraph")) << "the tab keeps its colour";
    screenshot("prospect-graph");
}

TEST_F(ActivityTabTest, ALargeGridMakesFewCellsAndFollowsTheKeyboard)
{
    QList<QStringList> rows;
    for (int row = 0; row < 1000; ++row)
        rows.append({QString::number(row), QString("A product with quite a long name, number %1").arg(row), "1"});
    // The row before the last gets an amount far wider than the others, so its columns must adapt
    // to a value that lies outside the first screen.
    rows[998][2] = "-123456789012.5";
    service.answer(GET(44), gridReply(rows, 24));
    options().Option5 = "24 Months";
    session().CurrentLang = "de-DE";
    window().resize(480, 640);
    openTab("ShowGrid");
    click(cells(0)[1]);

    // Ctrl+End goes to the last month of row 999, Up to row 998 and Left to the month before the
    // last, so the wide amount has the focus.
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    render();
    screenshot("activity-large");
    const QQuickItem *current = window().activeFocusItem();
    // Half a dollar rounds away from zero, from 012.5 to 013. Dollar sign and commas stay although
    // the language is German.
    EXPECT_EQ(current->property("text"), "($123,456,789,013)");
    EXPECT_FALSE(current->property("isCutShort").toBool());
    // The focused cell has to lie clear of the name column on the left and end within the grid on
    // the right.
    EXPECT_GE(current->x(), cells(0)[0]->width());
    EXPECT_LE(current->x() + current->width(), dataGrid()->width());
    // 1000 rows of 25 columns would be 25,000 cells. The limit holds only if cells are made just
    // for the rows and months near the view.
    EXPECT_LT(withRole(QAccessible::Cell).size(), 80);

    service.answer(GET(10), R"({"Table":[]})");
    press(Qt::Key_Return);
    settle();
    screenshot("drill-down-empty");
    EXPECT_EQ(service.calls(GET(10)).at(0).para(2), "998");
    // The drill-down must name the focused row and month, although both were reached by scrolling.
    EXPECT_EQ(service.calls(GET(10)).at(0).para(3), "2022-11");
    leave();
    EXPECT_TRUE(shows("($123,456,789,013)")) << "The reload lost the user's place.";
}

TEST_F(ActivityTabTest, AScreenReaderTellsRowAndColumnAndReadsTheRowsInOrder)
{
    QList<QStringList> rows;
    for (int row = 0; row < 200; ++row)
        rows.append({QString::number(row), QString("Product %1").arg(row), QString::number(row)});
    service.answer(GET(44), gridReply(rows, 24));
    options().Option5 = "24 Months";
    openTab("ShowGrid");
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(dataGrid());
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 200);
    EXPECT_EQ(table->columnCount(), model().columns().size());
    // Asking for a row outside the view gives null and does not create it, while rowCount() still
    // tells the full number. Callers must expect both.
    EXPECT_EQ(table->cellAt(150, 1), nullptr) << "a row that is not made";

    QAccessibleInterface *cell = table->cellAt(1, 2);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), line(1).at(2));
    const QAccessibleTableCellInterface *place = cell->tableCellInterface();
    EXPECT_EQ(std::pair(place->rowIndex(), place->columnIndex()), std::pair(1, 2));
    ASSERT_THAT(place->columnHeaderCells(), SizeIs(1));
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), captions().at(2));
    EXPECT_EQ(table->columnDescription(2), captions().at(2));
    EXPECT_EQ(place->table(), grid);

    // Scrolling reuses the rows that leave the view for those that come into it.
    const auto isView = [](const QQuickItem *item) { return item->inherits("QQuickListView"); };
    QQuickItem *view = findAll(isView, dataGrid()).at(0);
    // Jumps of different lengths let rows be reused out of order, so the order in which they were
    // created no longer matches their place on screen.
    for (const int row : {10, 30, 35}) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0)); // ListView.Beginning
        render();
    }
    QList<int> heard;
    for (int index = 0; index < grid->childCount(); ++index) {
        const QVariant row = grid->child(index)->object()->property("index");
        // Children without an index, such as the header, are no rows and are skipped.
        if (row.isValid()) {
            heard.append(row.toInt());
            // A reused row must also announce its new name and not the one it was made with.
            EXPECT_EQ(table->cellAt(row.toInt(), 0)->text(QAccessible::Name), model().cells(row.toInt())[0]);
        }
    }
    // With row 35 at the top, row 40 must be there. Without this check an unscrolled list would
    // pass as sorted.
    EXPECT_THAT(heard, Contains(40)) << "The view did not scroll.";
    EXPECT_TRUE(std::ranges::is_sorted(heard)) << QDebug::toString(heard).toStdString();
}

TEST_F(ActivityTabTest, TheMonthsInViewStayWhenTheFigureOrTheGroupingChanges)
{
    // Another figure or grouping brings amounts of another width, and so columns of another width.
    const QByteArray narrow = gridReply({{"T1", "Tea", "5"}}, 24);
    const QByteArray wide = gridReply({{"T1", "Tea", "123456789"}}, 24);
    service.answer(GET(44), narrow);
    options().Option5 = "24 Months";
    window().resize(480, 640);
    openTab("ShowGrid");
    QQuickItem *view = findAll([](const QQuickItem *item) { return item->inherits("QQuickListView"); }, dataGrid())[0];

    for (const bool isAtEnd : {true, false}) {
        // The largest possible contentX. It is worked out anew in each pass, because the replies
        // in between change the width of the columns.
        const qreal farthest = view->property("contentWidth").toReal() - view->width();
        view->setProperty("contentX", isAtEnd ? farthest : farthest / 2);
        const auto inView = [&] {
            const QStringList shown = captions();
            // At the end the last two months must stay. In the middle it is the first two in view,
            // after the name caption at index 0.
            return isAtEnd ? shown.mid(shown.size() - 2) : shown.mid(1, 2);
        };
        // The wide amounts come first and the narrow ones second, so the columns both grow and
        // shrink. The second pass thus starts from narrow columns again.
        for (const auto &[label, reply] : {std::pair{"ValLabel", wide}, {"GrpLabel", narrow}}) {
            const QStringList before = inView();
            service.answer(GET(44), reply);
            click(label);
            pick(choices().at(1));
            settle();
            EXPECT_EQ(inView(), before) << label << (isAtEnd ? " at the end" : " in the middle");
        }
    }
}

TEST_F(ActivityTabTest, ADragResizesAColumnButNeverCutsAnAmount)
{
    service.answer(GET(13), gridReply({{"T1", "Tea", "1234567"}}));
    openTab("ShowGrid");
    // The grip for dragging is the last child of a column header.
    const auto handle = [this](int column) { return withRole(QAccessible::ColumnHeader)[column]->childItems().last(); };
    const qreal width = cells(0)[0]->width();
    drag(handle(0), {60, 0});
    EXPECT_EQ(cells(0)[0]->width(), width + 60);
    EXPECT_EQ(cells(0)[1]->x(), width + 60);

    // The column may shrink below its undragged neighbour but has to stop where the amount still
    // fits, however far the drag goes.
    drag(handle(1), {-70, 0});
    EXPECT_LT(cells(0)[1]->width(), cells(0)[2]->width());
    EXPECT_FALSE(cells(0)[1]->property("isCutShort").toBool());
}

TEST_F(ActivityTabTest, TheScrollBarsStandBesideTheFiguresOfASmallWindow)
{
    QList<QStringList> rows;
    for (int row = 0; row < 60; ++row)
        rows.append({QString::number(row), QString("Product %1").arg(row), "-123456789.5"});
    window().resize(480, 640);
    for (const auto &[prefix, endpoint] : {std::pair{"", GET(44)}, {"Prod", GET(43)}}) {
        service.answer(endpoint, gridReply(rows, 24));
        options().Option5 = "24 Months";
        openTab("ShowGrid", prefix);
        QQuickItem *view =
            findAll([](const QQuickItem *item) { return item->inherits("QQuickListView"); }, dataGrid())[0];
        // Scrolls to the far right and to the bottom, where the last month and the last row come
        // closest to the two bars.
        view->setProperty("contentX", view->property("contentWidth").toReal() - view->width());
        view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
        const auto bars = findAll([](const QQuickItem *item) { return item->inherits("QQuickScrollBar"); }, dataGrid());
        ASSERT_THAT(bars, SizeIs(2)) << prefix;
        // Relies on findAll() giving the vertical bar first and the horizontal one second.
        const QRectF rightBar = bars[0]->mapRectToScene(bars[0]->boundingRect());
        const QRectF bottomBar = bars[1]->mapRectToScene(bars[1]->boundingRect());
        const QList<QQuickItem *> figures = withRole(QAccessible::Cell);
        ASSERT_THAT(figures, Not(IsEmpty()));
        for (QQuickItem *figure : figures) {
            // Cut to the window, since cells may also exist outside it. One that lies fully
            // outside becomes an empty rectangle, which intersects nothing.
            const QRectF area = figure->mapRectToScene(figure->boundingRect()) & QRectF(QPointF(), window().size());
            const std::string text = figure->property("text").toString().toStdString();
            EXPECT_FALSE(area.intersects(rightBar)) << prefix << text;
            EXPECT_FALSE(area.intersects(bottomBar)) << prefix << text;
        }
        screenshot(QString(prefix) + "activity-small");
        goBack();
        settle();
    }
}

TEST_F(ActivityTabTest, ACutNameShowsWholeOnHoverAndOnFocusInItsCellAndAsTitle)
{
    const QString name = QString("Baker's Flour, stone-ground and sifted twice, ").repeated(8).trimmed();
    service.answer(GET(13), gridReply({{"T1", name, "5"}}));
    openCustomer();
    click("ShowGridTab");
    settle();
    QQuickItem *cell = cells(0).at(0);
    ASSERT_TRUE(cell->property("isCutShort").toBool());
    QTest::mouseMove(&window(), cell->mapToScene(cell->boundingRect().center()).toPoint());
    EXPECT_TRUE(showsHint(name)) << "cell on hover";
    // Moves the pointer into the bottom left corner, away from the cell, so that the next hint can
    // come only from the focus.
    QTest::mouseMove(&window(), {1, window().height() - 1});
    click(cells(0).at(1));
    press(Qt::Key_Left);
    ASSERT_TRUE(cell->hasActiveFocus());
    EXPECT_TRUE(showsHint(name)) << "cell on focus";

    doubleTap(0, 0);
    ASSERT_TRUE(front<ProdTabs>());
    QQuickItem *heading = item("pageTitle");
    ASSERT_TRUE(heading->property("truncated").toBool());
    QTest::mouseMove(&window(), heading->mapToScene(heading->boundingRect().center()).toPoint());
    EXPECT_TRUE(showsHint(name)) << "title on hover";
    QTest::mouseMove(&window(), {1, window().height() - 1});
    // The number of stops before the title is left open, but 20 tabs must be enough to reach it.
    for (int tabs = 0; tabs < 20 && !heading->hasActiveFocus(); ++tabs)
        press(Qt::Key_Tab);
    ASSERT_TRUE(heading->hasActiveFocus());
    EXPECT_TRUE(showsHint(name)) << "title on focus";
}

TEST_F(ActivityTabTest, OneHugeWordIsCutInItsCellAtOnceAndOpensItsPage)
{
    const QString huge(1 << 20, u'x');
    service.answer(GET(13), gridReply({{"T1", huge, "5"}}));
    openCustomer();
    // Resets the measurement, so that opening the customer does not count towards the limit below.
    TimedApplication::takeLongest();
    click("ShowGridTab");
    settle();
    render();
    EXPECT_LT(TimedApplication::takeLongest(), 250);
    // The cell holds the cut text itself and not the whole word, unlike the long name of several
    // words, which is whole in its hint.
    EXPECT_EQ(line(0).first(), rowText(huge));

    doubleTap(0, 0);
    ASSERT_TRUE(front<ProdTabs>());
    // The page is found by the code of the row, "T1", so the cut name on screen does no harm to
    // the lookup.
    EXPECT_EQ(service.calls(GET(34)).last().para(1), "T1");
    EXPECT_EQ(title(), rowText(huge));
}

} // namespace zavo::test
