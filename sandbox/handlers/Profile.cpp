/*
 * Reads and sets a customer's profile and lists the customer's contacts. Profiles are picked from
 * the fixed entries in profile_choices: profile() lists them all or those the customer has, and
 * changeProfile() stores one by its id and type. Contacts come either as one row each or as one
 * row per phone number or address.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"
#include "sandbox/handlers/Side.h"

namespace zavo::sandbox {
namespace {

QByteArray profile(const Call &call)
{
    const QString choices = R"(
        SELECT id AS ID, type > 15 AS BusInd, type AS Type, position AS SortOrder, tag AS TypeDesc, item
        FROM profile_choices )";
    // This word stands in place of a customer code and asks for every choice there is.
    if (call.text("Para1") == "yyzz")
        return reply(call.database.query(choices + "ORDER BY type, position"));

    // The client opens the business or the private view by the first entry.
    return reply(call.database.query(choices + R"(
        JOIN profiles ON choice = id JOIN customers ON code = customer
        WHERE code = :code ORDER BY BusInd = (channel IS 'Private'), type)",
                                     {{":code", customers().codeIn(call)}}));
}

QByteArray changeProfile(const Call &call)
{
    const Record choice = call.record();
    // Id and type must both match; if they don't, nothing is selected and the count stays 0.
    // REPLACE lets a new choice take the place of a row with the same key.
    const int changed = call.database.execute(
        "INSERT OR REPLACE INTO profiles SELECT :code, field, id FROM profile_choices WHERE id = :id AND type = :type",
        {{":code", customers().codeIn(call)},
         {":id", choice.integer("ProfileListID")},
         {":type", choice.integer("ProfileListType")}});
    require(changed > 0, "There is no such choice.");
    return done();
}

QByteArray contacts(const Call &call)
{
    return reply(call.database.query(R"(
        SELECT customer AS cid, 'S' AS Ctype, name AS Name, phone1 AS Phone1, phone2 AS Phone2, email1 AS Email1,
               email2 AS Email2
        FROM contacts WHERE customer = :code ORDER BY id)",
                                     {{":code", customers().codeIn(call)}}));
}

QByteArray contactPoints(const Call &call)
{
    // Each contact is paired with the four kinds and the empty results are dropped, so one with a
    // first phone and a first e-mail gives two rows, P and E. The place keeps the order P, H, E, M
    // within a contact.
    return reply(call.database.query(R"(
        WITH kinds (place, letter) AS (VALUES (1, 'P'), (2, 'H'), (3, 'E'), (4, 'M'))
        SELECT id AS contactID, letter AS Ctype, name AS Fullname,
               CASE letter WHEN 'P' THEN phone1 WHEN 'H' THEN phone2 WHEN 'E' THEN email1 ELSE email2 END AS CPoint
        FROM contacts, kinds WHERE customer = :code AND CPoint <> '' ORDER BY id, place)",
                                     {{":code", customers().codeIn(call)}}));
}

} // namespace

Endpoints profileEndpoints()
{
    return {{Get, 7, profile}, {Post, 3, changeProfile}, {Get, 17, contacts}, {Get, 37, contactPoints}};
}

} // namespace zavo::sandbox
