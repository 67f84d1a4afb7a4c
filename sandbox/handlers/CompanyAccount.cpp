/*
 * Serves the company's connection data, the sign-up of registrations and the creation of users.
 * Addresses that are to receive mail pass through checkedAddress(), and mail() only adds a row to
 * the outbox table. A registration takes two calls: addRegistration() stores it and queues the
 * code, and confirmRegistration() then needs both the stored address and that code before it
 * returns the connection details.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"

namespace zavo::sandbox {
namespace {

/// The sandbox sends no e-mail, so every registration is confirmed with this.
constexpr auto confirmationCode = "123456";

// Returns the address unchanged, so that it can wrap the reading of a parameter. "a@b" passes;
// "ab" (index -1), "@b" (index 0) and "a@" are refused.
QString checkedAddress(const QString &email)
{
    require(email.indexOf('@') > 0 && !email.endsWith('@'), "That is no e-mail address.");
    return email;
}

bool isUser(const Call &call, const QString &email)
{
    return call.database.value("SELECT 1 FROM users WHERE email = :email", {{":email", email}}).isValid();
}

void mail(const Call &call, const QString &email, const QString &subject)
{
    call.database.execute("INSERT INTO outbox VALUES (:email, :subject)", {{":email", email}, {":subject", subject}});
}

QByteArray company(const Call &call)
{
    return reply(call.database.query(R"(
        SELECT token AS CoToken, 'SandboxFoods' AS connectionstringname, 'office@example.com' AS Email,
               1 AS DataSourceType
        FROM company)"));
}

QByteArray connectionState(const Call &call)
{
    // A query without a row gives an invalid value, which toBool() turns into false, so that too
    // reads as "Disconnected".
    return jsonText(call.database.value("SELECT connected FROM company").toBool() ? "Connected" : "Disconnected");
}

QByteArray forgotPassword(const Call &call)
{
    const QString email = checkedAddress(call.text("Para1"));
    // An unknown address ends the call here, before anything is put in the outbox.
    requireFound(isUser(call, email), "user");
    mail(call, email, "Your access details");
    return done();
}

QByteArray addUser(const Call &call)
{
    const QString email = checkedAddress(call.text("Para1"));
    require(!isUser(call, email), "That user exists already.");
    call.database.execute(R"(
        INSERT INTO users (email, name, password, created) SELECT :email, :name, starting_password, :now FROM company)",
                          {{":email", email}, {":name", email.section('@', 0, 0)}, {":now", timestamp()}});
    mail(call, email, "Welcome");
    return done();
}

QByteArray disconnectAccounts(const Call &call)
{
    const QString deleteData = call.text("Para1");
    // The spelling must match exactly, so "true" is refused. The check stands before the first
    // write, so a bad value leaves the connection as it was.
    require(deleteData == "True" || deleteData == "False", "Para1 must be True or False.");
    call.database.execute("UPDATE company SET connected = 0");
    if (deleteData == "True")
        call.database.execute("DELETE FROM sales");
    return done();
}

QByteArray addRegistration(const Call &call)
{
    const Record registration = call.record();
    const QString email = checkedAddress(registration.text("Email"));
    mail(call, email, QString("Your confirmation code is %1").arg(confirmationCode));
    return reply(call.database.query(
        "INSERT INTO registrations (email, name, company) VALUES (:email, :name, :company) RETURNING id AS UserID",
        {{":email", email}, {":name", registration.text("Name")}, {":company", registration.text("Company")}}));
}

QByteArray confirmRegistration(const Call &call)
{
    // EXISTS empties the result when the address was never registered, so the single check below
    // covers a wrong address and a wrong code with one message.
    const Table details = call.database.query(R"(
        SELECT 'SandboxFoods' AS "Database", token AS Token, 'sandbox' AS DBO_User, 'made-up' AS Password
        FROM company WHERE EXISTS (SELECT 1 FROM registrations WHERE email = :email))",
                                              {{":email", call.text("Para1")}});
    require(!details.rows.isEmpty() && call.text("Para2") == confirmationCode, "The address or the code is wrong.");
    return reply(details);
}

} // namespace

Endpoints companyEndpoints()
{
    return {
        {Get, 26, company},
        {Get, 50, connectionState},
        {Post, 13, addRegistration},
        {Post, 15, addRegistration, Access::Anyone},
        {Post, 16, confirmRegistration, Access::Anyone},
        {Post, 17, addUser, Access::Company},
        {Post, 19, forgotPassword, Access::Company},
        {Post, 28, disconnectAccounts, Access::Company},
    };
}

} // namespace zavo::sandbox
