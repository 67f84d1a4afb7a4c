/*
 * Answers the lists of customers and products, along with favourites and prospects. Most list
 * queries end in names(), which gives both sides the same four columns, while selection() decides
 * from one text parameter which clauses to pass it. The handlers take a Side, so on() can register
 * the same function for customers and for products. Favourites of both sides lie in one table and
 * are told apart by their codes.
 */
#include "sandbox/company/Company.h"
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"
#include "sandbox/handlers/Side.h"

#include <QHash>

namespace zavo::sandbox {
namespace {

/// The rows of a side that the clauses pick. The client knows a prospect by its background colour.
Table names(const Side &side, const Call &call, const QString &clauses, const QVariantMap &values = {})
{
    // Both %1 marks take the same condition. The product side gets a constant 0, so its query
    // names no prospect column. The clauses are appended after arg() has run and follow the table
    // name, so they may start with WHERE or JOIN.
    return call.database.query(side.sql(R"(
        SELECT code AS cid, name AS cname, iif(%1, '#0000CC', '#5CB85C') AS BGColor,
               iif(%1, '#0000CC', 'Black') AS TxtColor
        FROM {own} )")
                                       .arg(side.isCustomers() ? "prospect" : "0")
                                   + side.sql(clauses),
                               values);
}

// The condition becomes part of the SQL text, so anything that comes from the client belongs in
// the values. The code settles the order of equal names.
Table namesWhere(const Side &side, const Call &call, const QString &condition, const QVariantMap &values = {})
{
    return names(side, call, "WHERE " + condition + " ORDER BY name COLLATE NOCASE, code", values);
}

Table favourites(const Side &side, const Call &call)
{
    return namesWhere(side, call, "code IN (SELECT subject FROM favourites WHERE user = :user)",
                      {{":user", call.user}});
}

/// Scores each pairing of a customer and a product from its sales in the last days and in as many days before.
struct Ranking
{
    // An SQL expression over the columns "recent" and "earlier" that ranked() builds.
    QString score;
    int days;
};

// The score is taken per pairing and summed afterwards, which matters for max(). Say a customer's
// sales of one product fall from 50 to 10 and of another rise from 20 to 80: the pairings score 40
// and 0, so 40 in all, while the totals of 70 and 90 would score 0. With 7 days, "recent" covers
// the days after the one 7 days back, and "earlier" the 7 before those.
Table ranked(const Side &side, const Call &call, const Ranking &ranking)
{
    return names(side, call,
                 QString(R"(
        JOIN (SELECT subject, sum(%1) AS score
              FROM (SELECT {own_code} AS subject, sum(iif(day > :recent, value, 0)) AS recent,
                           sum(iif(day > :recent, 0, value)) AS earlier
                    FROM sales WHERE day > :earlier GROUP BY customer, product)
              GROUP BY subject) ON subject = code
        WHERE score > 0 ORDER BY score DESC, code LIMIT 20)")
                     .arg(ranking.score),
                 {{":recent", dayBefore(call, ranking.days)}, {":earlier", dayBefore(call, 2 * ranking.days)}});
}

Table groupings(const Side &side)
{
    // The same columns as in names(), so a list of groupings has the same shape as a list of
    // names.
    Table table{{"cid", "cname", "BGColor", "TxtColor"}};
    for (const Attribute &grouping : side.groupings())
        table.rows.append({QString::number(grouping.id), grouping.caption, "White", "Black"});
    return table;
}

// Keys count from 1, so the first attribute is "C1" and "C0:ALL" can't meet a real key.
QString filterKey(qsizetype attribute)
{
    return QString("C%1").arg(attribute + 1);
}

// Tests run from the most specific to the most general. The last one takes any text as initials,
// so a new keyword must be tested before it. Keywords are case-sensitive: "bgw" is no ranking but
// asks for names that start with B, G or W.
Table selection(const Side &side, const Call &call)
{
    static const QHash<QString, Ranking> rankings{
        {"BGW", {"recent", 7}},
        {"BGM", {"recent", 30}},
        {"top", {"recent", 365}},
        {"TRW", {"recent - earlier", 7}},
        {"TRM", {"recent - earlier", 30}},
        {"mop", {"max(earlier - recent, 0)", quarterDays}}, // The sales there are to win back.
    };
    const QString selector = call.text("Para1");
    require(!selector.isEmpty(), "Para1 is empty.");

    if (selector == "yyy" || selector == "ALL" || selector == "C0:ALL")
        return namesWhere(side, call, "1");
    if (selector == "pgp")
        return groupings(side);
    if (selector == (side.isCustomers() ? "fav" : "Prodfav"))
        return favourites(side, call);
    if (rankings.contains(selector))
        return ranked(side, call, rankings[selector]);
    for (qsizetype place = 0; place < side.attributes.size(); ++place) {
        // For "C2:Retail" the second attribute's column is compared with "Retail". The colon keeps
        // "C1" from matching "C10:", and section() keeps further colons in the value.
        if (selector.startsWith(filterKey(place) + ':'))
            return namesWhere(side, call, side.attributes[place].column + " = :group",
                              {{":group", selector.section(':', 1)}});
    }
    // Both cases are searched, so "ab" becomes "ABab" and finds names by their first letter
    // whichever way it is written.
    return namesWhere(side, call, "instr(:initials, substr(name, 1, 1))",
                      {{":initials", selector.toUpper() + selector.toLower()}});
}

QByteArray list(const Side &side, const Call &call)
{
    return reply(selection(side, call));
}

QByteArray filters(const Call &call)
{
    const QList<Attribute> &attributes = customers().attributes;
    Table table{{"Cat", "class"}};
    for (qsizetype place = 0; place < attributes.size(); ++place) {
        // Each row pairs a key with one value in use, the two parts that selection() expects
        // around a colon. Values that only prospects have are left out.
        const QString sql = "SELECT DISTINCT :key, %1 FROM customers WHERE NOT prospect ORDER BY 2";
        table.rows += call.database.query(sql.arg(attributes[place].column), {{":key", filterKey(place)}}).rows;
    }
    return reply(table);
}

QByteArray favouriteCustomers(const Call &call)
{
    Table table = favourites(customers(), call);
    // Relies on names() putting the code in the first column.
    table.columns.first() = "ccustid";
    return reply(table);
}

QByteArray addFavourite(const Side &side, const Call &call)
{
    call.database.execute("INSERT OR IGNORE INTO favourites VALUES (:user, :code)",
                          {{":user", call.user}, {":code", side.codeIn(call)}});
    return done();
}

QByteArray removeFavourite(const Side &side, const Call &call)
{
    call.database.execute("DELETE FROM favourites WHERE user = :user AND subject = :code",
                          {{":user", call.user}, {":code", side.codeIn(call)}});
    return done();
}

QByteArray addProspect(const Call &call)
{
    const QString name = call.text("Para1").trimmed();
    require(!name.isEmpty(), "A prospect needs a name.");
    // The counter must rise before the INSERT reads it: going from 11 to 12 gives the code N0012.
    // Deleting a prospect does not lower it, so codes are not handed out again.
    call.database.execute("UPDATE company SET prospects_added = prospects_added + 1");
    return reply(call.database.query(R"(
        INSERT INTO customers (code, name, prospect) SELECT printf('N%04d', prospects_added), :name, 1 FROM company
        RETURNING code AS CID)",
                                     {{":name", name}}));
}

QByteArray deleteProspect(const Call &call)
{
    const QVariantMap prospect{{":code", customers().codeIn(call)}};
    // This must come first: it fails for a real customer, whose notes and favourites the
    // statements below would otherwise remove.
    require(call.database.execute("DELETE FROM customers WHERE code = :code AND prospect", prospect) > 0,
            "Only a prospect can be deleted.");
    // What belongs to the prospect alone is deleted. Reminders and notifications stay and get the
    // empty code, which stands for no customer.
    for (const char *sql :
         {"DELETE FROM favourites WHERE subject = :code", "DELETE FROM hidden_items WHERE subject = :code",
          "DELETE FROM notes WHERE subject = :code", "DELETE FROM profiles WHERE customer = :code",
          "UPDATE reminders SET customer = '' WHERE customer = :code",
          "UPDATE notifications SET customer = '' WHERE customer = :code"})
        call.database.execute(sql, prospect);
    return done();
}

} // namespace

Endpoints listEndpoints()
{
    return {
        {Get, 5, on(customers(), list)},
        {Get, 35, on(products(), list)},
        {Get, 30, filters},
        {Get, 6, favouriteCustomers},
        {Post, 6, on(customers(), addFavourite)},
        {Post, 7, on(products(), addFavourite)},
        {Post, 1, on(customers(), removeFavourite)},
        {Post, 22, on(products(), removeFavourite)},
        {Get, 15, addProspect},
        {Get, 16, deleteProspect},
    };
}

} // namespace zavo::sandbox
