/*
 * Checks device registration for push messages, first the single calls and then
 * PnsRegisterService, which combines them. The service asks endpoint 43 for an id, stores it in
 * the preferences and sends the device to endpoint 44 under that id. Later runs start from the
 * stored id, so the tests register several times against the same preferences and compare the
 * requests sent, the id kept and the error thrown.
 */
#include "service/rest/PnsRegisterService.h"
#include "tests/service/rest/OperationCase.h"
#include "tests/support/MemoryStores.h"

namespace zavo::test {

namespace {

// The user id comes from the session and wns from PushPlatform::Windows when RegisterAsync builds
// this body.
const char *const deviceJson = R"({"UserId":7,"Platform":"wns","Handle":"h","Tags":["generalZavoTag"]})";

const OperationCase cases[] = {
    {CALL(manager.PnsRegister("https://p/?a=b")),
     "POST /api/ZAVO/43/?Token=TOK&Para1=https%3A%2F%2Fp%2F%3Fa%3Db",
     "",
     "\"id\"",
     {"\"id\"", "", ""}},
    {CALL(service.PnsRegister({})), "POST /api/ZAVO/43/?Token=TOK", "", "\"id\"", {"\"id\"", "", ""}},
    {CALL(manager.PnsUpdateRegistration("id", {7, "wns", "h", {"generalZavoTag"}})),
     "POST /api/ZAVO/44/?Token=TOK&Para1=id",
     deviceJson,
     "",
     {"1", "0", "0"}},
    {CALL(manager.NotificationReg("r", "fcm")),
     "POST /api/ZAVO/42/?Token=TOK&Para1=r&Para2=fcm",
     "",
     "",
     {"1", "0", "$code"}},
    {CALL(service.UpdateNotificationReg("r", "apns")),
     "POST /api/ZAVO/42/?Token=TOK&Para1=r&Para2=apns",
     "",
     "",
     {"1", "0", "$code"}},
};

// PnsRegister is called on both the manager and the service, which would give two tests the same
// name. The index keeps them apart, as PnsRegister0 and PnsRegister1.
INSTANTIATE_TEST_SUITE_P(Push, OperationTest, testing::ValuesIn(cases),
                         [](const auto &info) { return OperationTest::name(info) + std::to_string(info.index); });

class PushRegistrationTest : public ServiceFixture
{
protected:
    /// Gives the endpoint and Para1 of each request, the id that is stored afterwards, and the error.
    QString registerAgainst(std::initializer_list<std::pair<int, QByteArray>> answers)
    {
        // The server outlives a single registration, so earlier requests have to go before new
        // ones are listed.
        server.requests.clear();
        for (const auto &[status, body] : answers)
            server.reply(body, status);

        QString error;
        // The service is new each time; what carries over between registrations is the stored id.
        PnsRegisterService service(manager, preferences);
        try {
            await(service.RegisterAsync("h", {"generalZavoTag"}, PushPlatform::Windows));
        } catch (const Error &thrown) {
            error = thrown.message();
        }
        QStringList sent;
        for (const auto &request : server.requests)
            sent.append(QString(request.line).remove("POST /api/ZAVO/").replace("/?Token=TOK&Para1=", " "));
        return fields(sent, preferences.value("__NHRegistrationId").toString(), error);
    }

    MemoryPropertyStore preferences;
};

// A 410 means that the id is no longer known. It leads to one new id and one more update, as in 44
// a;43 h;44 b. If the new id is refused with 410 too, the error -1 is thrown and c stays stored. A
// 500 throws as well but keeps the id.
TEST_F(PushRegistrationTest, KeepsTheIdUntilTheServerForgetsIt)
{
    EXPECT_EQ(registerAgainst({{200, "\"a\""}, {200, ""}}), "43 h;44 a|a|");
    EXPECT_EQ(server.requests.last().body, deviceJson);
    EXPECT_EQ(registerAgainst({{200, ""}}), "44 a|a|");
    EXPECT_EQ(registerAgainst({{500, ""}}), "44 a|a|0");
    EXPECT_EQ(registerAgainst({{410, ""}, {200, "\"b\""}, {200, ""}}), "44 a;43 h;44 b|b|");
    EXPECT_EQ(registerAgainst({{410, ""}, {200, "\"c\""}, {410, ""}}), "44 b;43 h;44 c|c|-1");
}

// A refusal or an empty id is passed over without an error, and nothing is stored, so the next run
// begins at 43 again. An answer that is not a quoted string throws.
TEST_F(PushRegistrationTest, AsksAgainAfterGettingNoId)
{
    EXPECT_EQ(registerAgainst({{500, ""}}), "43 h||");
    EXPECT_EQ(registerAgainst({{200, "\"\""}}), "43 h||");
    EXPECT_EQ(registerAgainst({{200, "x"}}), "43 h||The server's registration id is malformed.");
    EXPECT_TRUE(preferences.values.isEmpty());
}

} // namespace

} // namespace zavo::test
