/*
 * Checks that the sandbox's sales figures agree with each other however they are asked for: grids,
 * drill-downs, graphs, rankings and analysis items. Every test runs twice, once from the
 * customer's side and once from the product's, with the request codes taken from the parameter.
 * Amounts are compared as whole cents, and the day is fixed so that the month columns are known.
 */
#include "sandbox/Sandbox.h"
#include "tests/sandbox/Caller.h"
#include "tests/support/Printers.h"

#include <QMap>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace zavo::test {
namespace {

using sandbox::Sandbox;
using namespace testing;

// The request codes and rankings for one side. typeOffset is what a product's item types add to a
// customer's: 145 becomes 345.
struct Side
{
    const char *name;
    QString code;
    int list, items, grid12, grid24, drillDown, graph, typeOffset;
    QStringList rankings;
};

// The test names are made from this output too, so it may hold only letters, digits and
// underscores.
void PrintTo(const Side &side, std::ostream *out)
{
    *out << side.name;
}

qint64 cents(const Json &amount)
{
    // Rounding makes sums exact: 0.29 * 100 is slightly below 29 as a double, and cutting it off
    // would lose a cent.
    return qRound64(amount.get<double>() * 100);
}

qint64 total(const Json &rows, const std::string &column)
{
    qint64 sum = 0;
    for (const Json &row : rows)
        sum += cents(row.at(column));
    return sum;
}

std::vector<std::string> columnsOf(const Json &rows)
{
    // The names come in the order of the answer, since Json is an ordered type; the tests find
    // months by position. An empty table throws at at(0).
    std::vector<std::string> names;
    for (const auto &member : rows.at(0).items())
        names.push_back(member.key());
    return names;
}

class SandboxFigures : public TestWithParam<Side>
{
protected:
    const Side &side = GetParam();
    Sandbox sandbox{{.today = QDate(2024, 3, 31)}};
    Caller demo{sandbox.address()};
};

TEST_P(SandboxFigures, aCellIsTheSumOfItsLinesForEveryFigureAndGrouping)
{
    const QStringList groupings = demo.get(side.list, {"pgp"}).column("cid");
    ASSERT_THAT(groupings, ElementsAre("0", "10", "20"));
    const char *figures[] = {"Value", "Margin", "Units"};
    for (int grouping = 0; grouping < groupings.size(); ++grouping) {
        for (int figure = 0; figure < 3; ++figure) {
            // The grid takes the position of a grouping but the drill-down its id: position 1 goes
            // with "10".
            const Json grid =
                demo.get(side.grid24, {side.code, QString::number(figure), QString::number(grouping)}).table();
            // The first and the last of the 24 months.
            for (const char *month : {"2022-04", "2024-03"}) {
                EXPECT_GT(total(grid, month), 0);
                for (const Json &row : {grid.front(), grid.back()}) {
                    const Answer lines =
                        demo.get(side.drillDown, {side.code, textOf(row["Code"]), month, groupings[grouping]});
                    EXPECT_EQ(total(lines.table(), figures[figure]), cents(row[month])) << row << month;
                }
            }
        }
    }
}

TEST_P(SandboxFigures, theGraphAndBothGridsAgreeMonthByMonth)
{
    const Json year = demo.get(side.grid12, {side.code, "1", "0"}).table();
    const Json twoYears = demo.get(side.grid24, {side.code, "1", "2"}).table();
    const Json graph = demo.get(side.graph, {side.code, "1", ""}).table();
    // Two leading columns and 12 months make 14, and 24 months make 26, so month 0 stands at index
    // 2.
    ASSERT_THAT(columnsOf(year), SizeIs(14));
    ASSERT_THAT(columnsOf(twoYears), SizeIs(26));
    ASSERT_THAT(graph, SizeIs(12));
    EXPECT_EQ(columnsOf(year)[2], "2023-04");
    EXPECT_EQ(graph[0]["Month"], "Apr");
    for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(cents(graph[month]["ThisYear"]), total(year, columnsOf(year)[2 + month]));
        // The first half of the two-year grid is last year: index 2 is April 2022 there, April
        // 2023 in the one-year grid. The two grids use different groupings, which must not change
        // the totals.
        EXPECT_EQ(cents(graph[month]["LastYear"]), total(twoYears, columnsOf(twoYears)[2 + month]));
    }
}

TEST_P(SandboxFigures, theTopListFollowsTheSales)
{
    const QStringList top = demo.get(side.list, {"BGW"}).column("cid");
    QList<qint64> sales;
    for (const QString &code : top) {
        // Sums the seven days to 31 March straight from the sales table. The code is looked for in
        // both columns, so one query serves both sides.
        sales.append(
            sandbox.database()
                .value("SELECT sum(value) FROM sales WHERE :code IN (customer, product) AND day >= '2024-03-25'",
                       {{":code", code}})
                .toLongLong());
    }
    EXPECT_THAT(sales, AllOf(SizeIs(20), Each(Gt(0))));
    EXPECT_TRUE(std::is_sorted(sales.begin(), sales.end(), std::greater()));
}

TEST_P(SandboxFigures, theAnalysisHasEveryKindOfItem)
{
    const Json items = demo.get(side.items, {side.code}).table();
    QMap<int, int> types;
    QMap<char, int> sortOrders;
    for (const Json &item : items) {
        const int type = item["opptype"];
        ++types[type];
        // Keyed by the second letter of the class, so "GT" counts under 'T'. A later item
        // overwrites an earlier one with the same letter.
        if (type != 900)
            sortOrders[item["Oppclass"].get<std::string>().at(1)] = item["sortorder"];
        // These items must point to the other side: a product's to a customer, in "crelated", and
        // a customer's to a product, in "prelated".
        if (type < 900 && type != 115 + side.typeOffset) {
            EXPECT_THAT(textOf(item[side.typeOffset ? "crelated" : "prelated"]).toStdString(),
                        StartsWith(side.typeOffset ? "C" : "P"));
            EXPECT_NE(item["Cname"], "");
        }
    }
    EXPECT_EQ(sortOrders, (QMap<char, int>{{'S', 1}, {'W', 20}, {'O', 30}, {'T', 60}, {'N', 90}}));
    // Pairs each header type with the type of its members: one header, at least two members. For a
    // product, 951 goes with 345.
    for (const auto &[header, member] : {std::pair{951, 145}, {952, 125}, {953, 61}, {954, 60}, {955, 190}}) {
        EXPECT_EQ(types[header], 1) << header;
        EXPECT_GE(types[member + side.typeOffset], 2) << member;
    }
    EXPECT_EQ(types[115 + side.typeOffset], 1);
    EXPECT_EQ(types[901], 1);
    EXPECT_EQ(types[900], 2);
}

TEST_P(SandboxFigures, listsAndItemsAreTheSameOnAnyDate)
{
    const Sandbox newYear({.today = QDate(2029, 1, 1)});
    Caller later(newYear.address());
    for (const QString &ranking : side.rankings) {
        const QStringList codes = demo.get(side.list, {ranking}).column("cid");
        // Two empty lists would also be equal, so each ranking must have something in it.
        EXPECT_GE(codes.size(), 2) << ranking.toStdString();
        EXPECT_EQ(later.get(side.list, {ranking}).column("cid"), codes);
    }
    EXPECT_EQ(later.get(side.items, {side.code}).table(), demo.get(side.items, {side.code}).table());
    // The sales do move with the date, unlike the lists: the later sandbox has some in its own
    // current month.
    EXPECT_GT(total(later.get(side.grid12, {side.code, "0", "0"}).table(), "2029-01"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SandboxFigures,
    Values(Side{"customer", "C0001", 5, 4, 13, 44, 10, 2, 0, {"mop", "BGW", "BGM", "top", "fav"}},
           Side{"product", "P001", 35, 34, 43, 45, 40, 32, 200, {"mop", "TRW", "TRM", "BGW", "BGM", "top", "Prodfav"}}),
    PrintToStringParamName());

} // namespace
} // namespace zavo::test
