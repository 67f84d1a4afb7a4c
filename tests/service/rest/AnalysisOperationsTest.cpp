/*
 * Checks how the analysis operations read their items and the number of hidden ones, which arrive
 * in one reply as two tables. A failure shows up as an item of the class "class", while the hidden
 * count goes both into the result and into the session. Operations without an implementation are
 * expected to throw instead.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

// 9007199254740993 is 2^53 + 1; read through a double it would end in 2.
const QByteArray item = R"({"description":"Up","opptype":9007199254740993,"sortorder":"4","Oppclass":"CS",)"
                        R"("BackColour":"Green","TextColour":"Black","prelated":"P1","crelated":"C2","Cname":"Bolt"})";
// The tables count by their order, not by name: "Z" comes before "A", and the plain number between
// them is skipped. The hidden count is the last Except, 3, not the sum of 4.
const QByteArray items = R"({"Z":[)" + item + R"(],"count":5,"A":[{"Except":1},{"Except":3}]})";
const OperationCase::Results analysis{"Up|9007199254740993|4|CS|Green|Black|P1|C2|Bolt|3",
                                      "Bad Data Connection|0|1|class|Yellow|Red|prelated|crelated||0",
                                      "$message|$code|2|class|Yellow|Red|prelated|crelated||0"};

const OperationCase cases[] = {
    {CALL(manager.GetZAVOAsync("C1")), "GET /api/ZAVO/4/?Token=TOK&Para1=C1&Para2=&Para3=", nullptr, items, analysis},
    {CALL(manager.GetProdZAVOAsync("P1")), "GET /api/ZAVO/34/?Token=TOK&Para1=P1&Para2=&Para3=", nullptr, items,
     analysis},
    {CALL(manager.ShowAllZAVOItems("C1")),
     "POST /api/ZAVO/9/?Token=TOK&Para1=C1&Para2=&Para3=",
     "\"\"",
     "",
     {"1", "0", "0"}},
    {CALL(manager.HideItem("C001", {.Opptype = 61, .Prelated = "P100"})),
     "POST /api/ZAVO/10/?Token=TOK&Para1=C001&Para2=61&Para3=P100",
     "",
     "",
     {"1", "0", "$code"}},
    {CALL(service.DeleteZAVOItemAsync(3, "own", "a", "b", "c")),
     "DELETE /api/ZAVO/3/?Token=own&Para1=a&Para2=b&Para3=c",
     nullptr,
     "",
     {"1", "0", "0"}},
};

INSTANTIATE_TEST_SUITE_P(Analysis, OperationTest, testing::ValuesIn(cases), OperationTest::name);

using AnalysisTest = ServiceFixture;

TEST_F(AnalysisTest, HiddenCountIsWhatTheLastReadReached)
{
    // The item without a type becomes the error item, yet the table after it is still read for the
    // count.
    server.reply(R"({"a":[)" + item + R"(,{"description":"no type"}],"b":[{"Except":2}]})");
    const Analysis partial = await(manager.GetZAVOAsync("C1")).value;
    ASSERT_EQ(partial.items.size(), 2);
    EXPECT_EQ(fields(partial.items[0].Description, partial.items[1].OppClass), "Up|class");
    EXPECT_EQ(fields(partial.hiddenCount, session.HiddenZAVOs), "2|2");

    server.reply(table(item));
    // The call itself sets the hidden count back to 0, before any reply is awaited. With one table
    // only, the read then fails.
    auto oneTable = manager.GetProdZAVOAsync("P1");
    EXPECT_EQ(session.HiddenZAVOs, 0);
    EXPECT_EQ(await(std::move(oneTable)).value.items.first().OppClass, "class");

    // An empty second table, by contrast, is no failure.
    server.reply(R"({"a":[)" + item + R"(],"b":[]})");
    EXPECT_FALSE(await(manager.GetZAVOAsync("C1")).failure);
}

TEST_F(AnalysisTest, UnimplementedOperationsFailAtOnce)
{
    RestService service(ServerAddress::parse(server.url()), session);
    // The throw comes from the call, not from awaiting it, and no request is left pending.
    EXPECT_THROW(service.DeleteZAVOItemAsync("C1"), Error);
    EXPECT_THROW(service.SaveZAVOItemAsync({}), Error);
    EXPECT_EQ(service.pendingRequests(), 0);
}

} // namespace

} // namespace zavo::test
