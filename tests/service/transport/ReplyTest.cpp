#include "service/transport/Reply.h"

#include "service/transport/Failure.h"
#include "tests/service/RegionalFormat.h"
#include "tests/support/Printers.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <ctime>

namespace zavo::test {

namespace {

template<typename T>
T convert(const QByteArray &json, T (Cell::*conversion)() const)
{
    const Reply reply(R"({"Table":[{"c":)" + json + " }]}");
    return (reply.firstRow()["c"].*conversion)();
}

TEST(Reply, FindsColumnsByNameAndByPosition)
{
    const Reply reply(R"({"Table":[{"NAME":1,"name":2,"Id":3},{"Id":4,"l\u0061te":5,"NAME":6}]})");
    const Row first = reply.table().row(0);
    const Row second = reply.table().row(1);

    EXPECT_EQ(reply.table().columnNames().join(','), "NAME,name,Id,late");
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
    body.fill('x');
    EXPECT_EQ(reply.firstRow()["c"].text(), "kept");
}

TEST(Reply, RefusesWhatIsNotJsonEvenWhereNothingIsRead)
{
    for (const QByteArray value : {"01", "1.", "-", "1e", "1x", "+1", "nul", "nullx", "True", "[1,]", "[1 2]",
                                   "{\"a\"}", "\"\\x\"", "{\"\\x\":1}", "\"\t\"", "[}", "\"a\":1", ""}) {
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
    for (const auto &[json, text] : {std::pair{R"("Café \ud83d")", "Café \uFFFD"},
                                     {R"("\udc00x\ude00\ud83d")", "\uFFFDx\uFFFD\uFFFD"},
                                     {"\"a\xFF\xC3"
                                      "b\"",
                                      "a\uFFFD\uFFFDb"},
                                     {"\"Caf\xE9\"", "Caf\uFFFD"},
                                     {"\"\xED\xA0\xBD\"", "\uFFFD\uFFFD\uFFFD"},
                                     {R"("a\u0000b")", "a\uFFFDb"}}) {
        const QByteArray body = R"({"Table":[{"n":"\\ud83d \ud83d\ude00"},{"n":)" + QByteArray(json) + "}]}";
        const Reply reply(body);
        EXPECT_EQ(reply.table().row(0)["n"].text(), "\\ud83d 😀") << json;
        EXPECT_EQ(reply.table().row(1)["n"].text(), QString::fromUtf8(text)) << json;
        EXPECT_NO_THROW(indentedJson(body)) << json;
    }
    EXPECT_THROW(Reply(R"({"Table":[{"n":"\ud83d\x"}]})"), Error);
}

TEST(Reply, IndentsWithOrderAndDigitsKept)
{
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
    EXPECT_FALSE(convert("\"\"", &Cell::text).isNull());
    EXPECT_THROW(convert("{}", &Cell::text), Error);
}

TEST(Cell, AsInteger)
{
    for (const auto &[json, number] : {std::pair{"2147483647", 2147483647},
                                       {"\" -7 \"", -7},
                                       {"3.0", 3},
                                       {"2.5", 2},
                                       {"-3.5", -4},
                                       {"2.51", 3},
                                       {"false", 0}})
        EXPECT_EQ(convert(json, &Cell::toInt), number) << json;
    for (const char *json : {"2147483648", "1e30", "1e999", "null", "\"\"", "\"1.5\"", "[]"})
        EXPECT_THROW(convert(json, &Cell::toInt), Error) << json;
    EXPECT_THROW(convert("9223372036854775808", &Cell::toInt64), Error);
}

TEST(Cell, TextsFollowTheRegionalFormat)
{
    const RegionalFormat region("de-DE");
    for (const auto &[json, number] : {std::pair{"\"-1.234,5\"", "-1234.5"}, {"\"12.5\"", "12.5"}, {"1.234", "1.234"}})
        EXPECT_EQ(convert(json, &Cell::toDecimal).toString(), number);
    EXPECT_EQ(convert("\"04.03.2021 14:30\"", &Cell::toDateTime), QDateTime({2021, 3, 4}, {14, 30}));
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
    for (const char *json : {"\"2021/3-15\"", "\"2021-3/15\""})
        EXPECT_THROW(convert(json, &Cell::toDateTime), Error) << json;
}

TEST(Cell, ATimeThatDaylightSavingSkipsIsStillADate)
{
    const auto setZone = [](const QByteArray &zone) {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    };
    const auto restore = qScopeGuard([setZone, zone = qgetenv("TZ")] { setZone(zone); });
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(convert("\"2021-03-28T02:30:00\"", &Cell::toDateTime).date(), QDate(2021, 3, 28));
}

} // namespace

} // namespace zavo::test
