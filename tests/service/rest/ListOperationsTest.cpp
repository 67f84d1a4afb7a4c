/*
 * Checks the lists of customers and products, the favourites and the prospects. The table of cases
 * fixes request and result for single calls. The tests below it look at what depends on the moment
 * or the surroundings: the option that selects the shown name, the UI culture of an error text,
 * and replies that cannot be read. A list that fails still has one row, which carries "ERROR {0}"
 * and the message.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

// The second row has a number as its id, no name and a null colour. All of this is readable,
// because the first row supplies the cname column; a gap in a single row is an empty text.
const QByteArray names = R"({"Table":[{"cid":" C1","cname":"Acme  ","BGColor":"#0000CC","TxtColor":"Red"},)"
                         R"({"cid":2,"BGColor":"Red","TxtColor":null}]})";
const OperationCase::Results ranked{" C1|Acme  |#0000CC|Red;2||Red|", "", "ERROR {0}|$message||"};
const OperationCase::Results ok{"OK", "", "$message"};
const QString none = "OO|None|White|Black";
const QString error = "ERROR {0}|$message|White|Black";

// The codes "Tk" and "SW" are replaced by the Turkish letters ğşç and the Swedish åöä, sent as
// UTF-8. RefreshDataAsync passes "tkX" on unchanged, and so does GetCustNames with "tk".
// Favourites ignore the reply's colours and show White and Black. When one is added, the body
// describes C9 or P9, not the code passed in the address.
const OperationCase cases[] = {
    {CALL(manager.GetTasksAsync("Tk")), "GET /api/ZAVO/5/?Token=TOK&Para1=%C4%9F%C5%9F%C3%A7&Para2=&Para3=", nullptr,
     names, ranked},
    {CALL(manager.GetProdsAsync("SW")), "GET /api/ZAVO/35/?Token=TOK&Para1=%C3%A5%C3%B6%C3%A4&Para2=&Para3=", nullptr,
     names, ranked},
    {CALL(service.RefreshDataAsync("tkX")), "GET /api/ZAVO/5/?Token=TOK&Para1=tkX&Para2=&Para3=", nullptr, names,
     ranked},
    {CALL(manager.GetCustNames("tk")),
     "GET /api/ZAVO/5/?Token=TOK&Para1=tk&Para2=&Para3=",
     nullptr,
     names,
     {" C1|Acme||C1|#0000CC|Red;2|||2|Red|", none, error}},
    {CALL(manager.GetProdNames(AllNamesCode)),
     "GET /api/ZAVO/35/?Token=TOK&Para1=yyy&Para2=&Para3=",
     nullptr,
     names,
     {" C1|C1||Acme  |#0000CC|Red;2|2|||Red|", none, error}},
    {CALL(manager.GetCustFavs()),
     "GET /api/ZAVO/6/?Token=TOK&Para1=&Para2=&Para3=",
     nullptr,
     R"({"Table":[{"ccustid":"C1","cname":"Acme","BGColor":"Red"}]})",
     {"C1|Acme|White|Black", none, error}},
    {CALL(manager.AddCustFav("C1")), "POST /api/ZAVO/6/?Token=TOK&Para1=C1",
     R"({"Cid":"C9","Cname":"Müller \"M\"","BGColor":null,"TxtColor":null})", "", ok},
    {CALL(manager.AddProdFav("P1")), "POST /api/ZAVO/7/?Token=TOK&Para1=P1",
     R"({"Cid":"P9","Cname":"Bolt","BGColor":null,"TxtColor":null})", "", ok},
    {CALL(manager.DelCustFav("C1")), "POST /api/ZAVO/1/?Token=TOK&Para1=C1", "", "", ok},
    {CALL(manager.DelProdFav("P1")), "POST /api/ZAVO/22/?Token=TOK&Para1=P1", "", "", ok},
    {CALL(manager.CreateProspectAsync("A & B")),
     "GET /api/ZAVO/15/?Token=TOK&Para1=A%20%26%20B",
     nullptr,
     R"({"Table":[{"CID":"N1"}]})",
     {"N1", "", "$message"}},
    {CALL(manager.DeleteProspectAsync("N1")),
     "GET /api/ZAVO/16/?Token=TOK&Para1=N1",
     nullptr,
     R"({"Table":[{"Result":1}]})",
     {"1", "", "$message"}},
};

INSTANTIATE_TEST_SUITE_P(Lists, OperationTest, testing::ValuesIn(cases), OperationTest::name);

using ListsTest = ServiceFixture;

TEST_F(ListsTest, NamesFollowTheOptionInForceWhenTheReplyArrives)
{
    for (const auto &[option, name] : {std::pair{"Code", " C1"}, {"code", "Acme  "}, {"None", "Acme  "}}) {
        auto pending = manager.GetCustNames(AllNamesCode);
        // The option changes between the call and its reply, and the later value must count. The
        // second round is called with "Code" still in force and must show the name all the same.
        // Only the exact spelling "Code" selects the id.
        session.CurrentOptions->Option9 = option;
        server.reply(names);
        EXPECT_EQ(await(std::move(pending)).value.first().Name, name);
    }
}

TEST_F(ListsTest, OnlyCustomerNamesNeedTheOptions)
{
    // Product names do not look at the options, so the same reply gives a list there and the error
    // row for customers.
    session.CurrentOptions.reset();
    server.reply(names);
    server.reply(names);
    EXPECT_EQ(await(manager.GetProdNames(AllNamesCode)).value.first().Name, "Acme  ");
    EXPECT_EQ(await(manager.GetCustNames(AllNamesCode)).value.first().CID, "ERROR {0}");
}

TEST_F(ListsTest, NoRowsIsAnEmptyListButNoProspect)
{
    server.reply(table(""));
    const auto list = await(manager.GetTasksAsync("top"));
    EXPECT_TRUE(list.value.isEmpty());
    EXPECT_FALSE(list.failure);

    server.reply(table(""));
    // A new prospect needs a row to take its id from, so the empty table that made a valid list is
    // a failure here, and the value is the failure's message.
    const auto created = await(manager.CreateProspectAsync("Acme"));
    EXPECT_EQ(created.value, created.failure.value().message);
}

TEST_F(ListsTest, BadInputGivesTheErrorRow)
{
    // These range from no JSON at all, through JSON cut off or followed by more text, to valid
    // JSON of the wrong shape. The 100,000 nested arrays would exhaust the stack of a reader that
    // recursed without a limit. In the last one no row has a cname, so the column itself is
    // lacking.
    const QByteArray bodies[] = {"",
                                 "<html>",
                                 names.chopped(1),
                                 names + "x",
                                 table(QByteArray(100'000, '[') + QByteArray(100'000, ']')),
                                 "{}",
                                 "[]",
                                 "null",
                                 R"({"Table":7})",
                                 table("1"),
                                 table(R"({"cid":"C1"})")};
    for (const QByteArray &body : bodies) {
        // Just the first 60 bytes name the case, which keeps the huge body out of a failure
        // report.
        SCOPED_TRACE(body.left(60).toStdString());
        server.reply(body);
        const auto list = awaitShown(manager.GetTasksAsync("top"));
        ASSERT_TRUE(list.failure);
        EXPECT_EQ(list.value, "ERROR {0}|" + list.failure->message + "||");
    }
}

TEST_F(ListsTest, AFailureIsToldInTheUiCultureOfItsMoment)
{
    // The same unreadable reply is sent twice, so only the UI culture can make the two messages
    // differ.
    const QByteArray nameless = table(R"({"cid":"C1"})");
    Lang::setUiCulture("de-DE");
    server.reply(nameless);
    EXPECT_EQ(await(manager.GetTasksAsync("top")).value.value(0).Cname,
              "Die Tabelle der Antwort hat keine Spalte „cname“.");

    // All names are read on a worker thread.
    Lang::setUiCulture("tr-TR");
    server.reply(nameless);
    EXPECT_EQ(await(manager.GetCustNames(AllNamesCode)).value.value(0).Name,
              "Yanıtın tablosunda \"cname\" sütunu yok.");

    ScriptedServer gone;
    // The address is read while the server still listens. Once it is closed, connecting there is
    // refused, which tests a message about the connection instead of the content.
    const QString address = gone.url();
    gone.close();
    ZavoItemManager elsewhere{restServiceAt(ServerAddress::parse(address))};
    Lang::setUiCulture("sv-SE");
    EXPECT_EQ(await(elsewhere.GetCustFavs()).failure.value().message, "Servern 127.0.0.1 vägrade anslutningen.");
}

} // namespace

} // namespace zavo::test
