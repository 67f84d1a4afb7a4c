/*
 * Checks the chart of the graph tab through the texts and positions of its items: months, axis
 * values, legend and tooltips. The fixture finds them by object name or by text, and the tests
 * change the figure with the pick list or point at a month. Replies are set before the tab is
 * opened or another figure is chosen, as both lead to a read. Some items appear only after a
 * while, so those checks poll instead of looking once.
 */
#include "tests/app/Views/analysis/FiguresTest.h"

#include <QTest>

namespace zavo::test {

struct GraphTabTest : FiguresTest
{
    // The search runs anew at each call, so a list taken before a reload should not be used after
    // it.
    QList<QQuickItem *> months()
    {
        return findAll([](const QQuickItem *item) { return item->objectName() == "chartMonth"; });
    }

    QList<QQuickItem *> named(const QString &name)
    {
        return findAll([&](const QQuickItem *item) { return item->objectName() == name; });
    }

    /// The text of the tooltip that tells these figures, once it shows.
    QQuickItem *hint(const QString &text)
    {
        // Polls until a text item with exactly this text exists, and gives null if none turns up
        // in time. Callers have to check the result, since the outcome of the wait itself is
        // dropped.
        QQuickItem *found = nullptr;
        (void)eventually([&] {
            const auto hints = findAll(
                [&](const QQuickItem *item) { return item->inherits("QQuickText") && item->property("text") == text; });
            found = hints.value(0);
            return found != nullptr;
        });
        return found;
    }

    // Scene coordinates make items with different parents comparable and also serve as the target
    // of mouse moves in the window.
    static QRectF areaOf(const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); }
};

TEST_F(GraphTabTest, LoadsOnceAndShowsTheNewestChoice)
{
    for (const auto &[prefix, read] : {std::pair<QString, Endpoint>{"", GET(2)}, {"Prod", GET(32)}}) {
        // Set in each round, because the round before ends with the option at "2". The value "1"
        // stands for Margin here, as the label below confirms.
        options().Option8 = "1";
        openTab("ShowGraph", prefix);
        EXPECT_EQ(text(prefix + "GraphValLabel"), "Margin");
        ASSERT_THAT(service.calls(read), SizeIs(1));
        EXPECT_EQ(service.calls(read)[0].para(2), "1");
        EXPECT_THAT(months(), SizeIs(12));
        screenshots(prefix + "graph");

        // The reply for Value is held back while Units is chosen and answered. When the older
        // reply arrives at last, it must not replace the newer figures.
        service.delay(read);
        select(prefix + "GraphValLabel", "Value");
        service.waitUntilHeld(read);
        service.restore(read);
        select(prefix + "GraphValLabel", "Units");
        // Units are the only one of the three figures without a dollar sign, so its absence tells
        // which reply is on display.
        const auto showsUnits = [this] { return !textsOf(months()).join("").contains('$'); };
        ASSERT_TRUE(eventually(showsUnits));
        service.release(read);
        settle();
        EXPECT_TRUE(showsUnits());
        EXPECT_EQ(options().Option8, "2");
        leave();
    }
}

TEST_F(GraphTabTest, ShowsNegativeRepeatedAndMarkedUpMonthsWithTheirFigures)
{
    // The reply has a month name twice, one that looks like markup, and negative figures in both
    // series. Months must therefore be kept apart by position and not by name.
    service.answer(GET(2), R"({"Table":[{"M":"Jan","T":1200.5,"L":-310},{"M":"<b>x</b>","T":0,"L":7},
                                        {"M":"Jan","T":-5,"L":800}]})");
    openTab("ShowGraph");
    EXPECT_THAT(textsOf(named("chartMonthName")), ElementsAre("Jan", "<b>x</b>", "Jan"));
    for (const QQuickItem *name : named("chartMonthName")) {
        EXPECT_EQ(name->rotation(), 90);
        EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
    }
    const QStringList values = textsOf(named("chartValue"));
    ASSERT_THAT(values, Not(IsEmpty()));
    // The axis is listed from top to bottom and reaches past the figures: 1200.5 lies below 1,400
    // and -310 above -400.
    EXPECT_EQ(values.first(), "1,400");
    EXPECT_EQ(values.last(), "-400");

    QQuickItem *first = months().first();
    QTest::mouseMove(&window(), areaOf(first).center().toPoint());
    EXPECT_TRUE(hint("Jan\nThis Year: $1,201\nLast Year: ($310)"));
    screenshot("graph-negative");
    // The click puts the keyboard on the first month, so Right moves to the second and its tooltip
    // follows without the mouse.
    click(first);
    press(Qt::Key_Right);
    EXPECT_TRUE(hint("<b>x</b>\nThis Year: $0\nLast Year: $7"));

    service.fail(GET(2));
    select("GraphValLabel", "Value");
    settle();
    EXPECT_THAT(textsOf(months()), ElementsAre("Bad Data Connection\nThis Year: $0\nLast Year: $0"));
    screenshot("graph-failed");
}

TEST_F(GraphTabTest, AnEmptyReplyKeepsTheAxesAndTheLegend)
{
    service.answer(GET(2), R"({"Table":[]})");
    openTab("ShowGraph");
    EXPECT_THAT(months(), IsEmpty());
    // Without any figures the axis still needs a height, so it runs from 0 to 1 and does not
    // collapse.
    EXPECT_THAT(textsOf(named("chartValue")), ElementsAre("1", "0"));
    EXPECT_THAT(textsOf(named("chartLegend")), ElementsAre("This Year", "Last Year"));
    screenshot("graph-empty");
}

TEST_F(GraphTabTest, ATooltipCoversNoControl)
{
    openTab("ShowGraph");
    for (const QSize size : {window().size(), QSize(480, 640)}) {
        SCOPED_TRACE(size.width());
        window().resize(size);
        // The content follows a resize with a delay, and positions measured before that would
        // belong to the old size.
        ASSERT_TRUE(eventually([&] { return window().contentItem()->width() == size.width(); }));
        select("GraphValLabel", "Margin");
        settle();
        // Where the pick list was, the pointer rests over the months below the choice.
        const QRectF choice = areaOf(item("GraphValLabel"));
        QQuickItem *month = nullptr;
        for (QQuickItem *each : months()) {
            // The left edge counts and the right one does not, so a point on the border of two
            // months belongs to one of them.
            if (areaOf(each).left() <= choice.center().x() && choice.center().x() < areaOf(each).right())
                month = each;
        }
        ASSERT_TRUE(month);
        QTest::mouseMove(&window(), areaOf(month).center().toPoint());
        const QQuickItem *tip = hint(month->property("text").toString());
        ASSERT_TRUE(tip);
        // With the tooltip's padding.
        const QRectF covered = areaOf(tip).adjusted(-6, -6, 6, 6);
        EXPECT_FALSE(covered.intersects(choice));
        EXPECT_FALSE(covered.intersects(areaOf(item("ShowGraphTab"))));
        // Moves the pointer away from the months, so that the next size starts without one being
        // pointed at.
        QTest::mouseMove(&window(), {0, 0});
    }
}

} // namespace zavo::test
