/*
 * Checks how a JSON reply becomes tables, rows and cells, and how cells convert to text, numbers
 * and dates. The whole text must be valid JSON even where nothing is read, while badly encoded
 * characters cost only themselves. Long tables are read on several threads, so their tests demand
 * the same columns, values and error messages as for short ones. Conversions of texts also depend
 * on the regional format, and those of dates on the time zone, which the tests set and put back.
 */
#include "service/transport/Reply.h"

#include "service/transport/Failure.h"
#include "tests/service/RegionalFormat.h"
#include "tests/support/Printers.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace zavo::test {

namespace {

// Puts the JSON value into a table of one cell and calls the given conversion on it. The reply is
// a local variable, so it lives until the cell has been read.
template<typename T>
T convert(const QByteArray &json, T (Cell::*conversion)() const)
{
    const Reply reply(R"({"Table":[{"c":)" + json + " }]}");
    return (reply.firstRow()["c"].*conversion)();
}

TEST(Reply, FindsColumnsByNameAndByPosition)
{
    // Columns are numbered as they first appear in any row: NAME 0, name 1, Id 2 and late 3, the
    // last one written with an escape.
    const Reply reply(R"({"Table":[{"NAME":1,"name":2,"Id":3},{"Id":4,"l\u0061te":5,"NAME":6}]})");
    const Row first = reply.table().row(0);
    const Row second = reply.table().row(1);

    EXPECT_EQ(reply.table().columnNames().join(','), "NAME,name,Id,late");
    // An exact match comes first, so "name" gives 2. "Name" has none and takes the first that
    // differs only in case, which gives 1. "late" is not in this row and adds nothing, hence
    // "213".
    EXPECT_EQ(first["name"].text() + first["Name"].text() + first["ID"].text() + first["late"].text(), "213");
    EXPECT_EQ(second.at(0).text() + second.at(1).text() + second.at(2).text() + second.at(3).text(), "645");
    EXPECT_THROW(first["absent"], Error);
    EXPECT_THROW(first.at(4), Error);
}

TEST(Reply, ReadsTablesWrappedInAString)
{
    EXPECT_EQ(Reply(R"("{\"Table\":[{\"c\":1}]}")").firstRow()["c"].toInt(), 1);
}

TEST(Reply, KeepsItsTextWhenTheBodyChanges)
{
    QByteArray body = R"( {"Table":[{"c":"kept"}]} )";
    body.reserve(1000);
    const Reply reply(body);
    // fill() writes over the buffer in place unless someone else shares it. A reply that merely
    // pointed into the body would now read "x".
    body.fill('x');
    EXPECT_EQ(reply.firstRow()["c"].text(), "kept");
}

TEST(Reply, RefusesWhatIsNotJsonEvenWhereNothingIsRead)
{
    for (const QByteArray value : {"01", "1.", "-", "1e", "1x", "+1", "nul", "nullx", "True", "[1,]", "[1 2]",
                                   "{\"a\"}", "\"\\x\"", "{\"\\x\":1}", "\"\t\"", "[}", "\"a\":1", ""}) {
        // The value stands under a name that no one asks for, so the fault must be found while
        // parsing and not when a cell is read.
        const QByteArray text = R"({"Table":[],"unread":)" + value + "}";
        EXPECT_THROW(Reply{text}, Error) << value.toStdString();
        EXPECT_THROW(indentedJson(text), Error) << value.toStdString();
    }
    for (const char *text :
         {"", " ", "{},{}", "{}],[{}", "{}]", "]", "{}{}", "{}}", R"({"a":{})", R"({"a":[{})", "{", "1,", "\""})
        EXPECT_THROW(Reply{text}, Error) << text;
}

TEST(Reply, ABadStringSpoilsOnlyItself)
{
    // Each half of a surrogate pair without its partner, each byte that is not UTF-8 and the zero
    // character become U+FFFD, and the text around them stays. The literal with C3 is split
    // because "\xC3b" would be read as one longer escape.
    for (const auto &[json, text] : {std::pair{R"("Café \ud83d")", "Café \uFFFD"},
                                     {R"("\udc00x\ude00\ud83d")", "\uFFFDx\uFFFD\uFFFD"},
                                     {"\"a\xFF\xC3"
                                      "b\"",
                                      "a\uFFFD\uFFFDb"},
                                     {"\"Caf\xE9\"", "Caf\uFFFD"},
                                     {"\"\xED\xA0\xBD\"", "\uFFFD\uFFFD\uFFFD"},
                                     {R"("a\u0000b")", "a\uFFFDb"}}) {
        // The first row has an escaped backslash followed by "ud83d", which is plain text, and a
        // proper pair. Neither may suffer from the bad string in the next row.
        const QByteArray body = R"({"Table":[{"n":"\\ud83d \ud83d\ude00"},{"n":)" + QByteArray(json) + "}]}";
        const Reply reply(body);
        EXPECT_EQ(reply.table().row(0)["n"].text(), "\\ud83d 😀") << json;
        EXPECT_EQ(reply.table().row(1)["n"].text(), QString::fromUtf8(text)) << json;
        EXPECT_NO_THROW(indentedJson(body)) << json;
    }
    // An unknown escape is a fault of syntax, so the reply is refused even though the lone
    // surrogate before it would be tolerated.
    EXPECT_THROW(Reply(R"({"Table":[{"n":"\ud83d\x"}]})"), Error);
}

/// A reply long enough that its rows are read on several threads, with the given rows in place of plain ones.
QByteArray longReply(const std::map<int, QByteArray> &special = {})
{
    constexpr int rows = 12'000;
    QByteArrayList texts;
    for (int row = 0; row < rows; ++row) {
        texts.append(special.contains(row) ? special.at(row)
                                           : R"({"n":)" + QByteArray::number(row) + R"(,"s":"plain text","f":null})");
    }
    return R"({"Table":[)" + texts.join(',') + "]}";
}

TEST(Reply, ReadsALongTableAsAShortOne)
{
    // The odd rows lie far apart so that different threads meet them: escapes, a column that first
    // appears in row 7,000, a row without "n", and one with its cells in another order.
    const Reply reply(longReply({{3, R"({"n":3,"s":"esc\u0061ped","f":1})"},
                                 {7'000, R"({"\u006e":7000,"s":"k\u00e9","late":"new","f":2})"},
                                 {7'001, R"({"s":"no n","f":3})"},
                                 {11'999, R"({"f":4,"n":11999,"s":"last"})"}}));
    const Table &table = reply.table();

    ASSERT_EQ(table.rowCount(), 12'000U);
    // "late" comes last although most rows lack it, and rows before 7,000 give an empty text for
    // it.
    EXPECT_EQ(table.columnNames().join(','), "n,s,f,late");
    for (const std::size_t row : {0U, 1U, 3U, 250U, 6'999U, 7'000U, 7'001U, 7'002U, 11'999U}) {
        const Row cells = table.row(row);
        const QString expected = row == 3        ? "escaped"
                                 : row == 7'000  ? "ké"
                                 : row == 7'001  ? "no n"
                                 : row == 11'999 ? "last"
                                                 : "plain text";
        EXPECT_EQ(cells["s"].text(), expected) << row;
        EXPECT_EQ(cells["n"].text(), row == 7'001 ? "" : QString::number(row)) << row;
        EXPECT_EQ(cells["late"].text(), row == 7'000 ? "new" : "") << row;
    }
    // Position 2 is "f" for the whole table, even though "f" is the first cell of this row.
    EXPECT_EQ(table.row(11'999).at(2).text(), "4");
}

TEST(Reply, ALongTableFailsWhereAShortOneWould)
{
    const auto messageOf = [](const QByteArray &body) {
        try {
            Reply{body};
        } catch (const Error &error) {
            return error.message();
        }
        return QString();
    };
    // Each fault alone; and the first of two, where the later one lies between the rows.
    for (const auto &[row, fault] : {std::pair{11'000, R"({"n":1x})"},
                                     {11'000, R"({"n":"\x"})"},
                                     {11'000, R"({"n" 1})"},
                                     {11'000, R"({"n":[1}})"},
                                     {11'000, R"(1x)"},
                                     {10, R"({"n":1x})"}}) {
        QByteArray body = longReply({{row, fault}});
        // Taking away the comma before row 11,000 adds a later fault. Its thread may find it
        // first, yet the error must be the one from row 10.
        if (row == 10)
            body.replace(R"(,{"n":11000,)", R"( {"n":11000,)");
        // The same fault alone in a table of one row gives the message to expect, so the message
        // must not depend on where in the reply the fault lies.
        const QString expected = messageOf(R"({"Table":[)" + QByteArray(fault) + "]}");
        ASSERT_FALSE(expected.isEmpty()) << fault;
        EXPECT_EQ(messageOf(body), expected) << fault << " in row " << row;
    }
}

TEST(Reply, ABadStringInALongTableSpoilsOnlyItself)
{
    const Reply reply(longReply({{9'000, R"({"n":"\ud83d x"})"}, {9'001, "{\"n\":\"a\xFF\"}"}}));
    EXPECT_EQ(reply.table().row(9'000)["n"].text(), "\uFFFD x");
    EXPECT_EQ(reply.table().row(9'001)["n"].text(), "a\uFFFD");
    EXPECT_EQ(reply.table().row(9'002)["n"].text(), "9002");
}

TEST(Reply, IndentsWithOrderAndDigitsKept)
{
    // The number has far more digits than a double holds, so it must be copied as text. "z" stays
    // before "a", and the escapes stay as they were.
    EXPECT_EQ(indentedJson(R"({"z":[],"a":[0.1234567890123456789012345678,"\"é\n",null]})"),
              "{\n  \"z\": [],\n  \"a\": [\n    0.1234567890123456789012345678,\n    \"\\\"é\\n\",\n    null\n  ]\n}");
}

TEST(Cell, AsText)
{
    for (const auto &[json, text] : {std::pair{"null", ""},
                                     {"true", "True"},
                                     {"-12", "-12"},
                                     {"1.50", "1.5"},
                                     {"1e3", "1000"},
                                     {R"("\ud83d\ude00 ")", "😀 "}})
        EXPECT_EQ(convert(json, &Cell::text), text);
    // QString takes a null string and an empty one for equal, so this needs a check of its own.
    EXPECT_FALSE(convert("\"\"", &Cell::text).isNull());
    EXPECT_THROW(convert("{}", &Cell::text), Error);
}

TEST(Cell, AsInteger)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and -3.5 becomes -4, while 2.51 becomes 3.
    for (const auto &[json, number] : {std::pair{"2147483647", 2147483647},
                                       {"\" -7 \"", -7},
                                       {"3.0", 3},
                                       {"2.5", 2},
                                       {"-3.5", -4},
                                       {"2.51", 3},
                                       {"false", 0}})
        EXPECT_EQ(convert(json, &Cell::toInt), number) << json;
    // A number with a fraction is rounded, but the text "1.5" is refused. The first value is one
    // more than an int holds.
    for (const char *json : {"2147483648", "1e30", "1e999", "null", "\"\"", "\"1.5\"", "[]"})
        EXPECT_THROW(convert(json, &Cell::toInt), Error) << json;
    EXPECT_THROW(convert("9223372036854775808", &Cell::toInt64), Error);
}

TEST(Cell, TextsFollowTheRegionalFormat)
{
    const RegionalFormat region("de-DE");
    // In German format the point groups digits and the comma starts the fraction, so "-1.234,5" is
    // -1234.5. "12.5" does not fit that grouping and is still read as 12.5. The last value is a
    // JSON number, which the region does not affect.
    for (const auto &[json, number] : {std::pair{"\"-1.234,5\"", "-1234.5"}, {"\"12.5\"", "12.5"}, {"1.234", "1.234"}})
        EXPECT_EQ(convert(json, &Cell::toDecimal).toString(), number);
    EXPECT_EQ(convert("\"04.03.2021 14:30\"", &Cell::toDateTime), QDateTime({2021, 3, 4}, {14, 30}));
    // The offset is taken into account, so 14:30 at +01:00 is 13:30 UTC, and of the seven digits
    // of the fraction the milliseconds remain.
    EXPECT_EQ(convert("\"2021-03-04T14:30:00.1230000+01:00\"", &Cell::toDateTime),
              QDateTime({2021, 3, 4}, {13, 30, 0, 123}, Qt::UTC));
    for (const char *json : {"\"2021-02-30\"", "\"soon\"", "20210304", "null"})
        EXPECT_THROW(convert(json, &Cell::toDateTime), Error) << json;
}

TEST(Cell, DatesMayHaveSlashes)
{
    const RegionalFormat region("de-DE");
    EXPECT_EQ(convert("\"2021/3/15\"", &Cell::toDateTime), QDateTime({2021, 3, 15}, {}));
    EXPECT_EQ(convert("\"2021/03/15 10:00:00\"", &Cell::toDateTime), QDateTime({2021, 3, 15}, {10, 0}));
    // The two separators of a date must be the same.
    for (const char *json : {"\"2021/3-15\"", "\"2021-3/15\""})
        EXPECT_THROW(convert(json, &Cell::toDateTime), Error) << json;
}

TEST(Cell, ATimeThatDaylightSavingSkipsIsStillADate)
{
    const auto setZone = [](const QByteArray &zone) {
        // qgetenv() gives a null array for a variable that was not set. It must be unset again,
        // since an empty TZ means UTC to tzset().
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    };
    const auto restore = qScopeGuard([setZone, zone = qgetenv("TZ")] { setZone(zone); });
    // By this rule clocks jump from 02:00 to 03:00 on the last Sunday of March, which in 2021 was
    // the 28th. 02:30 does not exist on that day, so only the date is compared.
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(convert("\"2021-03-28T02:30:00\"", &Cell::toDateTime).date(), QDate(2021, 3, 28));
}

} // namespace

} // namespace zavo::test
