/*
 * Builds the analysis of one customer or product from its sales. One query sums up each partner's
 * trade over the year and its last two quarters, and a second kind looks for partners that similar
 * customers or products trade with. analyse() sorts the first result into sections by trend, adds
 * the second as opportunities, and returns the sections in a fixed order. The Side passed in
 * decides which end of a sale is the subject, so the same code serves both.
 */
#include "sandbox/handlers/Rules.h"

#include "sandbox/company/Company.h"

#include <algorithm>

namespace zavo::sandbox {
namespace {

// Unscoped, so that BoughtByOthers + place converts to an item's int type without a cast: 145 for
// the first attribute, 146 for the second.
enum ItemType {
    Largest = 10,
    ThinnestMargin = 20,
    Growing = 60,
    Declining = 61,
    Summary = 115, ///< The client never shows it.
    Stopped = 125,
    BoughtByOthers = 145, ///< And the next, one for each attribute.
    Started = 190,
};

constexpr int notableChangePercent = 30;

/// What was traded with one product of the customer, or one customer of the product.
struct Partner
{
    QString code;
    QString name;
    qint64 recent;
    qint64 earlier;
    int marginPercent;

    // The earlier sales must not be zero. Integer division cuts towards zero: from 300 to 389 is
    // 29 percent, which falls short of notableChangePercent, and from 300 to 390 is 30, which
    // reaches it.
    int changePercent() const { return static_cast<int>((recent - earlier) * 100 / earlier); }
    Item item(int type, const QString &text) const { return {type, name + ": " + text, code, name}; }
};

/// Those of the last year, the largest first.
QList<Partner> partnersOf(const Side &side, const Call &call, const QString &code)
{
    // The two quarters do not overlap: a sale on the :recent day itself counts as earlier. Days
    // are compared as ISO text, which sorts like the dates. When the values add up to zero, SQLite
    // gives NULL for the margin, and toInt() reads that as 0.
    const Table table = call.database.query(side.sql(R"(
        SELECT code, name, sum(iif(day > :recent, value, 0)), sum(iif(day > :earlier AND day <= :recent, value, 0)),
               100 * sum(margin) / sum(value)
        FROM sales JOIN {other} ON code = {other_code}
        WHERE {own_code} = :code AND day > :year GROUP BY code ORDER BY sum(value) DESC, code)"),
                                            {{":code", code},
                                             {":recent", dayBefore(call, quarterDays)},
                                             {":earlier", dayBefore(call, 2 * quarterDays)},
                                             {":year", dayBefore(call, 365)}});
    QList<Partner> partners;
    for (const QVariantList &row : table.rows) {
        partners.append(
            {row[0].toString(), row[1].toString(), row[2].toLongLong(), row[3].toLongLong(), row[4].toInt()});
    }
    return partners;
}

/// The best partners of the subject's peers that it has never traded with. A prospect is everybody's peer.
QList<Item> boughtByOthers(const Side &side, const Call &call, const QString &code)
{
    QList<Item> items;
    for (int place = 0; place < side.attributes.size(); ++place) {
        const QString &attribute = side.attributes[place].column;
        // A code without a row in its own table makes the subquery NULL, and coalesce() then
        // compares the peer's attribute with itself, which lets every peer with a value through.
        // SQLite keeps the order of a CROSS JOIN, so the sales are the outer loop. The attribute
        // is a column name, which cannot be bound, so arg() puts it in at all three places.
        const QString sql = side.sql(R"(
            SELECT partner.code, partner.name
            FROM sales CROSS JOIN {own} AS peer ON peer.code = {own_code}
                       CROSS JOIN {other} AS partner ON partner.code = {other_code}
            WHERE day > :recent AND peer.%1 = coalesce((SELECT %1 FROM {own} WHERE code = :code), peer.%1)
              AND partner.code NOT IN (SELECT {other_code} FROM sales WHERE {own_code} = :code)
            GROUP BY partner.code ORDER BY sum(value) DESC, partner.code LIMIT 3)")
                                .arg(attribute);
        const QString reason = side.isCustomers() ? "bought by others in the same " : "buys others of the same ";
        const Table best = call.database.query(sql, {{":code", code}, {":recent", dayBefore(call, quarterDays)}});
        for (const QVariantList &row : best.rows) {
            const Partner partner{row[0].toString(), row[1].toString()};
            // A partner found under an earlier attribute keeps that reason. The limit of three
            // applies before this test, so a later attribute may add fewer than three.
            if (std::none_of(items.begin(), items.end(),
                             [&](const Item &item) { return item.related == partner.code; }))
                items.append(partner.item(BoughtByOthers + place, reason + attribute));
        }
    }
    return items;
}

} // namespace

// A partner lands in at most one of the four trend sections, but it can also be the largest or the
// one with the thinnest margin. Without any sales in the year, only the opportunities can have
// items.
QList<Section> analyse(const Side &side, const Call &call, const QString &code)
{
    const ItemClass strength{1, "GS"};
    const ItemClass weakness{20, "GW"};
    // It shares the sort order of the strengths, but the first letter of its code differs. It has
    // no header to be folded under.
    Section best{{strength.sortOrder, "BS"}};
    Section growing{strength, 954, "Growing"};
    Section started{strength, 955, "Started buying"};
    Section thinnest{{weakness.sortOrder, "RW"}};
    Section declining{weakness, 953, "Declining"};
    const Section opportunities{{30, "GO"}, 951, "Not bought yet", boughtByOthers(side, call, code)};
    Section stopped{{60, "GT"}, 952, "Stopped buying"};

    const QList<Partner> partners = partnersOf(side, call, code);
    for (const Partner &partner : partners) {
        const auto change = [&](const QString &direction) {
            return QString("%1 %2% on the quarter before").arg(direction).arg(qAbs(partner.changePercent()));
        };
        // The order matters: the test for earlier sales of zero must come before changePercent(),
        // which divides by them. A partner with no sales in either quarter, but some in the year,
        // counts as stopped. From 200 to 140 is -30 percent and declining; from 200 to 141 is cut
        // to -29 and gives no item.
        if (partner.recent == 0)
            stopped.items.append(partner.item(Stopped, QString("no sales for %1 days").arg(quarterDays)));
        else if (partner.earlier == 0)
            started.items.append(partner.item(Started, "new in the last quarter"));
        else if (partner.changePercent() >= notableChangePercent)
            growing.items.append(partner.item(Growing, change("up")));
        else if (partner.changePercent() <= -notableChangePercent)
            declining.items.append(partner.item(Declining, change("down")));
    }
    // An empty list has no first partner, and min_element() would return its end, which must not
    // be dereferenced.
    if (!partners.isEmpty()) {
        // Of equal margins min_element() takes the first, which is the partner with the larger
        // sales, as the query sorts by them.
        const Partner &thin = *std::min_element(partners.begin(), partners.end(), [](const auto &a, const auto &b) {
            return a.marginPercent < b.marginPercent;
        });
        best.items = {partners.first().item(Largest, "the largest sales of the year"),
                      {Summary, QString("Number of %1 in the year: %2").arg(side.other().table).arg(partners.size())}};
        thinnest.items = {thin.item(ThinnestMargin, QString("the thinnest margin, %1%").arg(thin.marginPercent))};
    }
    return {best, growing, started, thinnest, declining, opportunities, stopped};
}

} // namespace zavo::sandbox
