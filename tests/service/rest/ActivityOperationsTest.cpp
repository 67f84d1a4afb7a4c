/*
 * Checks the monthly grids, the graphs and the drill-down of customers and products, which turn
 * tables with changing column names into rows and headers. gridRow() makes the replies and grid()
 * the matching results, so both follow one numbering of the months. Beyond the returned value, the
 * tests watch the headers kept in the session, with separate fields for the customer and product
 * sides, and the error row that ends a partly readable reply.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

/// Months from March 2021 backwards, so that no sorted order is the reply's. The nth holds n.
QByteArray gridRow(int months)
{
    QByteArray row = R"({"z":"K ","a":" Name")";
    // Month 0 gives "2021-03":1, month 1 "2021-02":2 and month 11 "2020-04":12, so a value tells
    // which column it came from.
    for (int month = 0; month < months; ++month)
        row +=
            QString(",\"%1\":%2").arg(QDate(2021, 3, 1).addMonths(-month).toString("yyyy-MM")).arg(month + 1).toUtf8();
    return row + '}';
}

OperationCase::Results grid(const QString &firstColumn, const QString &values)
{
    // One zero for each value: "7;8;9;10;11;12" has five separators, which makes "0" and five
    // times ";0".
    const QString zeros = "0" + QString(";0").repeated(values.count(';'));
    return {firstColumn + "|K | Name|" + values, firstColumn + "||Bad Data Connection|" + zeros,
            firstColumn + "||Error:$code|" + zeros};
}

const QByteArray year = R"({"Table":[)" + gridRow(12) + "]}";
const QByteArray twoYears = R"({"Table":[)" + gridRow(24) + "]}";
// The six-month grid also gets twelve months and shows the older half. Behind the two leading
// columns, value 1 stands in column 2 and value 7 in column 8, hence the "8".
const auto six = grid("8", "7;8;9;10;11;12");
const auto twelve = grid("2", "1;2;3;4;5;6;7;8;9;10;11;12");
const auto twentyFour = grid("2", "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24");

// The amount has 28 digits, more than a double can keep. The other value comes as text and loses
// its trailing zero.
const QByteArray points = R"({"Table":[{"m":"Jan","t":12345678901234567890123456.78,"l":"-0.10"}]})";
const OperationCase::Results graph{"Jan|12345678901234567890123456.78|-0.1", "Bad Data Connection|0|0",
                                   "Error:$code|0|0"};

// The name is trimmed while "S1 " keeps its blank, and 12.5 percent becomes the fraction 0.125.
const QByteArray line = R"({"D":"2021-03-03T00:00:00","N":" Bolt ","S":"S1 ","V":10.5,"M":2,"U":3,"P":3.5,"%":12.5})";
const QByteArray lines = R"({"Table":[)" + line + "]}";
const OperationCase::Results drillDown{"D;N;S;V;M;U;P;%|03-Mar|Bolt|S1 |10.5|2|3|3.5|0.125",
                                       "||Bad Data Connection||0|0|0|0|0", "||Error:$code||0|0|0|0|0"};

// The six- and twelve-month grids send the same request and differ only in what they take from the
// reply. The drill-downs trim both codes but send the month as given, so its leading blank goes
// out as %20.
const OperationCase cases[] = {
    {CALL(manager.GetZAVOGridSix("C1", 1, 2)), "GET /api/ZAVO/13/?Token=TOK&Para1=C1&Para2=1&Para3=2", nullptr, year,
     six},
    {CALL(manager.GetZAVOGrid12("C1", 1, 2)), "GET /api/ZAVO/13/?Token=TOK&Para1=C1&Para2=1&Para3=2", nullptr, year,
     twelve},
    {CALL(manager.GetZAVOGrid24("C1", 1, 2)), "GET /api/ZAVO/44/?Token=TOK&Para1=C1&Para2=1&Para3=2", nullptr, twoYears,
     twentyFour},
    {CALL(manager.GetProdGridSix("P1", 2, 0)), "GET /api/ZAVO/43/?Token=TOK&Para1=P1&Para2=2&Para3=0", nullptr, year,
     six},
    {CALL(manager.GetProdGrid12Async("P1", 2, 0)), "GET /api/ZAVO/43/?Token=TOK&Para1=P1&Para2=2&Para3=0", nullptr,
     year, twelve},
    {CALL(manager.GetProdGrid24Async("P1", 2, 0)), "GET /api/ZAVO/45/?Token=TOK&Para1=P1&Para2=2&Para3=0", nullptr,
     twoYears, twentyFour},
    {CALL(manager.GetZAVOGraph("C1", 2)), "GET /api/ZAVO/2/?Token=TOK&Para1=C1&Para2=2&Para3=", nullptr, points, graph},
    {CALL(manager.GetProdZAVOGraph("P1", 1)), "GET /api/ZAVO/32/?Token=TOK&Para1=P1&Para2=1&Para3=", nullptr, points,
     graph},
    {CALL(manager.GetCellDDAsync(" C1 ", " P1 ", " 2021-03", 4)),
     "GET /api/ZAVO/10/?Token=TOK&Para1=C1&Para2=P1&Para3=%202021-03&Para4=4", nullptr, lines, drillDown},
    {CALL(manager.GetProdCellDDAsync(" P1 ", " C1 ", "2021-03", 0)),
     "GET /api/ZAVO/40/?Token=TOK&Para1=P1&Para2=C1&Para3=2021-03&Para4=0", nullptr, lines, drillDown},
};

INSTANTIATE_TEST_SUITE_P(Activity, OperationTest, testing::ValuesIn(cases), OperationTest::name);

using ActivityTest = ServiceFixture;

TEST_F(ActivityTest, EachSideKeepsTheHeadersOfItsLastReply)
{
    server.reply(year);
    const Grid customer = await(manager.GetZAVOGridSix("C1", 0, 0)).value;
    // All twelve months get a header, although this grid shows six of them.
    ASSERT_EQ(customer.idHeaders.size(), 14);
    EXPECT_EQ(shown(customer.idHeaders.first(4)), "z;a;2021-03;2021-02");
    EXPECT_EQ(shown(customer.textHeaders.first(4)), "z;a;Mar-21;Feb-21");

    session.CurrentLang = "de-DE";
    server.reply(twoYears);
    await(manager.GetProdGrid24Async("P1", 0, 0));
    // Column 2 is March 2021, so column 12 lies ten months back, in May 2020, and column 25
    // twenty-three months back, in April 2019.
    EXPECT_EQ(fields(session.ColumnProdIDHeaders.at(25), session.ColumnProdTextHeaders.at(12)), "2019-04|Mai-20");

    // Neither a failed request nor a reply without a table may touch the headers, and the product
    // call before them must not have either.
    server.reply("", 500);
    server.reply("{}");
    await(manager.GetZAVOGrid12("C1", 0, 0));
    await(manager.GetZAVOGrid12("C1", 0, 0));
    EXPECT_EQ(session.ColumnIDHeaders, customer.idHeaders);
    EXPECT_EQ(session.ColumnTextHeaders, customer.textHeaders);

    // An empty table is a success and does clear them.
    server.reply(table(""));
    EXPECT_FALSE(await(manager.GetZAVOGrid12("C1", 0, 0)).failure);
    EXPECT_TRUE(session.ColumnIDHeaders.isEmpty() && session.ColumnTextHeaders.isEmpty());
}

TEST_F(ActivityTest, ABadGridEndsInTheErrorRow)
{
    const auto namesOf = [&](const QByteArray &rows) {
        server.reply(table(rows));
        QStringList names;
        // Only the part before the colon is kept, so "Error:" with any code compares as "Error".
        for (const GridRow &row : await(manager.GetZAVOGrid12("C1", 0, 0)).value.rows)
            names.append(row.Name.section(':', 0, 0));
        return shown(names);
    };
    // The good first row stays and the error row follows it. In the next three cases the first row
    // is already bad: a number too large for Decimal, a month too few and a header that is no
    // month.
    EXPECT_EQ(namesOf(gridRow(12) + ',' + gridRow(12).replace(":12}", ":null}")), " Name;Error");
    EXPECT_EQ(namesOf(gridRow(12).replace(":12}", ":1e40}")), "Error");
    EXPECT_EQ(namesOf(gridRow(11)), "Error");
    EXPECT_EQ(namesOf(gridRow(12).replace("2021-02", "Total")), "Error");
    // The id "Total" was stored before its conversion to a month failed, so the text headers end
    // one column earlier.
    EXPECT_EQ(fields(session.ColumnIDHeaders, session.ColumnTextHeaders), "z;a;2021-03;Total|z;a;Mar-21");

    // A long grid is read a stretch of rows at a time, and the first bad row counts, whichever stretch is done first.
    QByteArrayList rows(1800, gridRow(12));
    rows[1000].replace(":12}", ":null}");
    rows[1500].replace(":12}", ":null}");
    // This row fails in its name rather than in a number; either kind of fault must stop the list.
    rows[1200].replace(R"("a":" Name")", R"("a":[1])");
    EXPECT_EQ(namesOf(rows.join(',')), QStringList(1000, " Name").join(';') + ";Error");
    // With row 1000 mended, the list must now end at row 1200, not at 1500.
    rows[1000] = gridRow(12);
    EXPECT_EQ(namesOf(rows.join(',')), QStringList(1200, " Name").join(';') + ";Error");
}

TEST_F(ActivityTest, DrillDownSpeaksTheSessionsLanguageAndKeepsLinesBeforeAnError)
{
    session.CurrentLang = "de-DE";
    // The second line has a null date and becomes the error row behind the good one.
    server.reply(table(QByteArray(line).replace("2021-03", "2021-05") + R"(,{"D":null})"));
    const DrillDown result = await(manager.GetProdCellDDAsync("P1", "C1", "2021-05", 0)).value;

    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0].trandate, "03-Mai");
    EXPECT_TRUE(result.rows[1].name.startsWith("Error:-"));
    // Only the product side has its headers set; the customer side stays empty.
    EXPECT_EQ(fields(session.ColumnProdDDTextHeaders, session.ColumnDDTextHeaders), "D;N;S;V;M;U;P;%|");
    EXPECT_EQ(Lang::uiCulture(), "de-DE");
}

} // namespace

} // namespace zavo::test
