/*
 * Runs the account operations against a scripted server and compares the request sent, the value
 * returned and the session afterwards. The table of cases covers one call each through
 * OperationTest. The AccountTest tests below it cover what takes several replies or changes the
 * session: sign-in, the company's token, partly readable lists and address building. Replies are
 * queued on the server before the operation is awaited.
 */
#include "service/rest/OptionReply.h"
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

// The unset Country has to go out as null, not as an empty text.
const UserRegistration registration{3, "555", "", "Acme", {}, "a@b.c", "Ann", "Xero"};
const char *const registrationJson = R"({"RegID":3,"Phone":"555","Comment":"","Company":"Acme","Country":null,)"
                                     R"("Email":"a@b.c","Name":"Ann","Software":"Xero"})";

// A case holds the call, the request line, the body, the reply and three results. The first result
// belongs to the reply given here; the others are what the operation falls back to, with $message
// and $code as placeholders. Most calls carry the session's token TOK, while ConnectionAcct sends
// the company's CO and some take a token as an argument. In the filter list, "C0|ALL" is put in
// front by the client and the rows keep the reply's order, C3 before C1.
const OperationCase cases[] = {
    {CALL(manager.GetCompanyUser()),
     "GET /api/ZAVO/26/?Token=TOK",
     nullptr,
     R"({"Table":[{"CoToken":"co","connectionstringname":"db","Email":"a@b.c","DataSourceType":32}]})",
     {"co|db|a@b.c|32", "|||7", "-1|$message||7"}},
    {CALL(manager.GetFilterList()),
     "GET /api/ZAVO/30/?Token=TOK",
     nullptr,
     R"({"Table":[{"Cat":"C3","class":"Retail"},{"Cat":"C1","class":"Trade"}]})",
     {"C0|ALL;C3|Retail;C1|Trade", "C0|Bad Data Connection!", "C0|$message"}},
    {CALL(manager.UpdateFilter("C3:R & D")),
     "POST /api/ZAVO/29/?Token=TOK&Para1=C3%3AR%20%26%20D",
     "",
     "",
     {"OK", "", "$message"}},
    {CALL(manager.UpdateCurrentLang("de-DE")),
     "GET /api/ZAVO/14/?Token=TOK&Para1=de-DE",
     nullptr,
     "",
     {"OK", "", "$message"}},
    {CALL(manager.UpdateZAVOOptionAsync({"Pword", 7, 0, "n\\ew"})),
     "POST /api/ZAVO/39/?Token=TOK&Para1=&Para2=&Para3=",
     R"({"CVView":"Pword","SortId":7,"Nvalue":0.0,"Descript":"n\\ew"})",
     R"({"Table":[{"Updated":1}]})",
     {"{\n  \"Table\": [\n    {\n      \"Updated\": 1\n    }\n  ]\n}", "", "$message"}},
    {CALL(manager.GetXeroInfo("own")),
     "GET /api/ZAVO/50/?Token=own",
     nullptr,
     "\"raw\" text",
     {"\"raw\" text", "", ""}},
    {CALL(manager.InsertRegistration(-2, registration)),
     "POST /api/ZAVO/13/?Token=TOK&Para1=-2",
     registrationJson,
     "",
     {"1", "0", "$code"}},
    {CALL(manager.RegisterNewCompanyUser(registration)),
     "POST /api/ZAVO/15/",
     registrationJson,
     "",
     {"1", "0", "$code"}},
    {CALL(service.UpdateReminderAsync(registration)),
     "POST /api/ZAVO/13/?Token=TOK",
     registrationJson,
     R"({"Table":[{"UserID":12}]})",
     {"12", "0", "$code"}},
    {CALL(manager.VerifyCompanyRegistration("a+b@c.d", "12 3")),
     "POST /api/ZAVO/16/?Para1=a%2Bb%40c.d&Para2=12%203",
     nullptr,
     R"({"Table":[{"Password":"p","DBO_User":"u","Token":"t","Database":"d"}]})",
     {"d|t|u|p", "none", "none"}},
    {CALL(manager.AddAdditionalCompanyUser("co", "a@b")),
     "POST /api/ZAVO/17/?Token=co&Para1=a%40b",
     nullptr,
     "{}",
     {"1", "0", "0"}},
    {CALL(manager.ForgotPassword("", "a@b")),
     "POST /api/ZAVO/19/?Token=&Para1=a%40b",
     nullptr,
     "\"sent\"",
     {"1", "0", "0"}},
    {CALL(manager.ConnectionAcct(true)), "POST /api/ZAVO/28/?Token=CO&Para1=True", nullptr, "1", {"1", "0", "0"}},
    {CALL(service.GenCall(77, "own", "a", "", "c")),
     "GET /api/ZAVO/77/?Token=own&Para1=a&Para2=&Para3=c",
     nullptr,
     R"("a\"b")",
     {"a\"b", "", "$message"}},
};

INSTANTIATE_TEST_SUITE_P(Account, OperationTest, testing::ValuesIn(cases), OperationTest::name);

class AccountTest : public ServiceFixture
{
protected:
    // Builds a sign-in reply with one row. The user id is inserted as raw JSON, so a test can pass
    // null. ID 70 and UserId 7 differ, so a mix-up of the two would show.
    static QByteArray login(const QByteArray &token, const QByteArray &userId = "7")
    {
        return table(R"({"ID":70,"Token":")" + token + R"(","TimeCreated":"2020-01-02T03:04:05","Language":"de-DE",)"
                     + R"("Filter":"ALL","Isadmin":true,"FriendlyName":"Ann","UserId":)" + userId + "}");
    }

    // Login reports failure by throwing Error out of await, where other operations return a value
    // together with a failure. This turns either outcome into a text to compare.
    QString loginError()
    {
        try {
            await(manager.Login({"ann", "secret"}));
        } catch (const Error &error) {
            return error.message();
        }
        return "accepted";
    }
};

TEST_F(AccountTest, SignInSetsTokenAndLanguage)
{
    server.reply(login("abc"));
    // The password is full of characters that mean something in a query. A "+" sent bare could be
    // read as a blank, and "%41" as "A", so they must leave as %2B and %2541. The marks ~ _ . -
    // need no encoding.
    const ZAVOUser user = await(manager.Login({"ann@x.y", "p&=# +%41/?ğ~_.-"}));

    EXPECT_EQ(server.requests[0].line,
              "GET /api/ZAVO/1/?MyUser=ann%40x.y&MyPassword=p%26%3D%23%20%2B%2541%2F%3F%C4%9F~_.-");
    EXPECT_EQ(shown(user), "70|abc|2020-01-02T03:04:05|de-DE|ALL|1|7|Ann");
    EXPECT_EQ(fields(session.CurrentToken, session.CurrentLang), "abc|de-DE");
}

TEST_F(AccountTest, FailedSignInKeepsTheToken)
{
    // The body is a valid sign-in, yet the status 401 alone must decide.
    server.reply(login("abc"), 401, "WWW-Authenticate: Basic realm=\"x\"\r\n");
    EXPECT_EQ(loginError(), "Server responded with code Unauthorized.");
    // 599 has no standard name, so the message shows the number.
    server.reply("", 599);
    EXPECT_EQ(loginError(), "Server responded with code 599.");
    server.replyCutShort();
    EXPECT_TRUE(loginError().contains("closed the connection"));
    EXPECT_EQ(session.CurrentLang, "en-US");

    // A token of "-1" is how the server refuses the credentials. The language of such a reply is
    // still taken over, but the token is not.
    server.reply(table(R"({"Token":"-1","Language":"sv-SE"})"));
    EXPECT_EQ(loginError(), "Wrong Username or Password");
    EXPECT_EQ(session.CurrentLang, "sv-SE");

    // The token may enter the session only once the whole row has been read: "good-token" arrives
    // before the unreadable UserId and must not stick.
    server.reply(login("good-token", "null"));
    EXPECT_TRUE(loginError().contains("UserId"));
    EXPECT_EQ(session.CurrentToken, "TOK");
}

TEST_F(AccountTest, CompanyRequestsNeedJsonAndACompany)
{
    // An empty body is no success here, although operations such as UpdateFilter accept one.
    server.reply("");
    EXPECT_FALSE(await(manager.ConnectionAcct(false)).value);
    EXPECT_EQ(server.requests[0].line, "POST /api/ZAVO/28/?Token=CO&Para1=False");

    session.CurrentCompany.reset();
    EXPECT_TRUE(await(manager.ConnectionAcct(true)).failure);
    // Without a company the call fails before anything is sent, so the count stays at the one
    // earlier request.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(AccountTest, FiltersReadBeforeAnErrorStay)
{
    // The second row's Cat is an array and cannot be read. The rows before it stay, and the error
    // is added as a last row under C0.
    server.reply(table(R"({"Cat":"C3","class":"Retail"},{"Cat":[]})"));
    const auto filters = awaitShown(manager.GetFilterList());
    EXPECT_EQ(filters.value, "C0|ALL;C3|Retail;C0|" + filters.failure.value().message);
}

TEST_F(AccountTest, OnlyUpdatedOneMeansStored)
{
    // The mark may come as a number or as text; 0, no rows, no body and text that is not JSON all
    // mean not stored.
    EXPECT_TRUE(wasUpdated(table(R"({"Updated":1})")));
    EXPECT_TRUE(wasUpdated(table(R"({"Updated":"1"})")));
    for (const QByteArray &text : {table(R"({"Updated":0})"), table(""), QByteArray(), QByteArray("No connection.")})
        EXPECT_FALSE(wasUpdated(text)) << text.toStdString();
}

TEST_F(AccountTest, StandardAddressKeepsTheServersPathAndEmptyValues)
{
    // The path of the server address stays in front of the operation's path, and empty parameters
    // are sent rather than dropped.
    const RestService service(ServerAddress::parse("https://api.example/v1/"), session);
    EXPECT_EQ(service.GenUri(5, "", "a b", "", ""),
              "https://api.example/v1/api/ZAVO/5/?Token=&Para1=a%20b&Para2=&Para3=");
}

} // namespace

} // namespace zavo::test
