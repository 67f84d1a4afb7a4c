#include "tests/app/Views/analysis/FiguresTest.h"

#include <QQmlContext>
#include <QTest>

namespace zavo::test {

struct GraphTabTest : FiguresTest
{
    QList<QQuickItem *> months()
    {
        return findAll([](const QQuickItem *item) { return item->objectName() == "chartMonth"; });
    }

    QVariant axis(const QString &name, const char *property)
    {
        // The chart takes its axes out of the tree of objects, so they are found by their ids.
        return qmlContext(item("flexChart")->childItems().first())->objectForName(name)->property(property);
    }
};

TEST_F(GraphTabTest, LoadsOnceAndShowsTheNewestChoice)
{
    for (const auto &[prefix, read] : {std::pair<QString, Endpoint>{"", GET(2)}, {"Prod", GET(32)}}) {
        options().Option8 = "1";
        openTab("ShowGraph", prefix);
        EXPECT_EQ(text(prefix + "GraphValLabel"), "Margin");
        ASSERT_THAT(service.calls(read), SizeIs(1));
        EXPECT_EQ(service.calls(read)[0].para(2), "1");
        EXPECT_THAT(months(), SizeIs(12));
        screenshots(prefix + "graph");

        service.delay(read);
        select(prefix + "GraphValLabel", "Value");
        service.waitUntilHeld(read);
        service.restore(read);
        select(prefix + "GraphValLabel", "Units");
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
    service.answer(GET(2), R"({"Table":[{"M":"Jan","T":1200.5,"L":-310},{"M":"<b>x</b>","T":0,"L":7},
                                        {"M":"Jan","T":-5,"L":800}]})");
    openTab("ShowGraph");
    EXPECT_THAT(axis("monthAxis", "categories").toStringList(),
                ElementsAre("Jan", "&lt;b&gt;x&lt;/b&gt;", "Jan\u200B"));
    EXPECT_EQ(axis("valueAxis", "min"), -400);
    EXPECT_EQ(axis("valueAxis", "max"), 1400);

    const auto hints = [this](const QString &text) {
        return eventually([&] {
            return !findAll([&](const QQuickItem *item) {
                        return item->inherits("QQuickText") && item->property("text") == text;
                    }).isEmpty();
        });
    };
    QQuickItem *first = months().first();
    QTest::mouseMove(&window(), first->mapToScene(first->boundingRect().center()).toPoint());
    EXPECT_TRUE(hints("Jan\nThis Year: $1,201\nLast Year: ($310)"));
    screenshot("graph-negative");
    click(first);
    press(Qt::Key_Right);
    EXPECT_TRUE(hints("<b>x</b>\nThis Year: $0\nLast Year: $7"));

    service.fail(GET(2));
    select("GraphValLabel", "Value");
    settle();
    EXPECT_THAT(textsOf(months()), ElementsAre("Bad Data Connection\nThis Year: $0\nLast Year: $0"));
    screenshot("graph-failed");
}

} // namespace zavo::test
