/*
 * Signs users in and lets them change their own settings. signIn checks the password, stores a
 * session under a new token and returns it with the user's details. The changes pass through
 * setOwn, which limits each update to the row of call.user.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/core/Secrets.h"
#include "sandbox/handlers/Endpoints.h"

#include <QRegularExpression>

namespace zavo::sandbox {
namespace {

QByteArray signIn(const Call &call)
{
    // An unknown address falls back to a row with an empty stored password. No computed hash
    // equals that, since it holds at least a colon, so the password test below refuses this case
    // too.
    const QVariantList user = call.database
                                  .query("SELECT id, password, language FROM users WHERE email = :email",
                                         {{":email", call.text("MyUser").trimmed()}})
                                  .rows.value(0, {0, "", "en-US"});
    // The client takes over the language even from a refusal.
    if (!passwordMatches(call.text("MyPassword"), user[1].toString()))
        return reply(Table{{"Token", "Language"}, {{"-1", user[2]}}});

    const QVariantMap session{{":token", newToken()}, {":user", user[0]}};
    call.database.execute("INSERT INTO sessions VALUES (:token, :user)", session);
    return reply(call.database.query(R"(
        SELECT id AS ID, :token AS Token, created AS TimeCreated, language AS Language, filter AS Filter,
               admin AS Isadmin, id AS UserId, name AS FriendlyName
        FROM users WHERE id = :user)",
                                     session));
}

void setOwn(const Call &call, const QString &column, const QString &value)
{
    // A column name cannot be bound as a value, so it goes into the text; callers pass fixed
    // names, not input.
    call.database.execute(QString("UPDATE users SET %1 = :value WHERE id = :user").arg(column),
                          {{":value", value}, {":user", call.user}});
}

QByteArray changeSetting(const Call &call)
{
    const Record option = call.record();
    const QString key = option.text("CVView");
    const QString value = option.text("Descript");
    require(key == "Pword" || key == "Email2", "There is no such setting.");
    // Another user's id or an empty value is answered with 0, while an unknown key is refused
    // outright.
    if (option.integer("SortId") != call.user || value.isEmpty())
        return reply("Updated", 0);

    if (key == "Pword")
        setOwn(call, "password", hashPassword(value));
    else
        setOwn(call, "name", value);
    return reply("Updated", 1);
}

QByteArray changePreference(const QString &column, const QString &form, const Call &call)
{
    const QString value = call.text("Para1");
    // Anchoring wraps the whole pattern, so both alternatives of the filter must match the full
    // text: C1:Hotels passes, C3:Hotels and a bare C1: do not.
    require(QRegularExpression(QRegularExpression::anchoredPattern(form)).match(value).hasMatch(),
            QString("That is no %1.").arg(column));
    setOwn(call, column, value);
    return done();
}

} // namespace

Endpoints accountEndpoints()
{
    // bind_front fixes the column and the pattern, which leaves a function of the call alone, like
    // the other handlers.
    return {
        {Get, 1, signIn, Access::Anyone},
        {Post, 39, changeSetting},
        {Get, 14, std::bind_front(changePreference, "language", "[a-z]{2}-[A-Z]{2}")},
        {Post, 29, std::bind_front(changePreference, "filter", "ALL|C[0-2]:.+")},
    };
}

} // namespace zavo::sandbox
