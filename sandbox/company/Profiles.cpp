/*
 * Stores the choices that a customer profile can have, then answers the profiles of the customers
 * already in the database. choices() turns fixed lists into numbered rows, which have to be
 * inserted first because the second statement reads them back by field, type, position and tag.
 * Answers follow from a customer's rowid and channel, not from chance, so the same customers get
 * the same profiles on every run.
 */
#include "sandbox/company/Codes.h"
#include "sandbox/company/Company.h"

namespace zavo::sandbox {
namespace {

// Field 20 has no entry in fields(), because its items depend on the class chosen in field 19;
// choices() adds them.
constexpr int industryClass = 19;
constexpr int industrySubclass = 20;

/// Fields 6 to 15 describe a private customer, 16 to 24 a business.
const QList<std::pair<int, QStringList>> &fields()
{
    static const QList<std::pair<int, QStringList>> all{
        {6, {"Female", "Male", "Not stated"}},
        {7, {"Under 30,000", "30,000 to 80,000", "Over 80,000"}},
        {8, {"18 to 29", "30 to 49", "50 to 64", "65 and over"}},
        {9, {"Employed", "Self-employed", "Student", "Retired"}},
        {10, {"Single", "Married", "Widowed"}},
        {11, {"None", "One", "Two or more"}},
        {12, {"City", "Suburb", "Countryside"}},
        {13, {"Club member", "Occasional buyer"}},
        {14, {"Orders online", "Orders by phone"}},
        {15, {"Collects", "Has it delivered"}},
        {16, {"Sole trader", "Partnership", "Limited company"}},
        {17, {"Under 250,000", "250,000 to 2 million", "Over 2 million"}},
        {18, {"1 to 5", "6 to 20", "21 to 100", "Over 100"}},
        {industryClass, {"Food Service", "Accommodation", "Retail Trade"}},
        {21, {"Key account", "Regular account"}},
        {22, {"Independent", "Part of a chain"}},
        {23, {"Pays on delivery", "Pays monthly"}},
        {24, {"City centre", "Business park", "Rural"}},
    };
    return all;
}

Rows choices()
{
    // In the order of the industry classes. Each class's subclasses have a type of their own and a tag that names it.
    static const QList<QStringList> subclasses{
        {"Cafés & Bars", "Restaurants", "Catering"}, {"Hotels", "Guest Houses"}, {"Grocers", "Specialist Food Shops"}};
    Rows rows;
    const auto add = [&](int field, int type, const QString &tag, const QStringList &items) {
        for (int place = 0; place < items.size(); ++place)
            rows.append({field, type, place + 1, tag, items[place]});
    };
    for (const auto &[field, items] : fields())
        add(field, field, QString("F%1").arg(field), items);
    // Types go on from 25, above the field numbers that serve as types elsewhere. Tags follow the
    // class's position: Accommodation is 2, so its subclasses get type 26 and tag CB502, which the
    // SQL rebuilds as 500 + 2.
    for (int place = 0; place < subclasses.size(); ++place)
        add(industrySubclass, 25 + place, QString("CB%1").arg(501 + place), subclasses[place]);
    return rows;
}

} // namespace

// Counting per type lets the remainder pick from a list of any length: customer 5 in the Hotels
// channel has class 2, and (5 + 20) % 2 + 1 gives the second of its subclasses, Guest Houses. The
// tag condition keeps field 20 to one class; without it, one row per class would break the primary
// key of customer and field.
void addProfiles(Database &database)
{
    database.executeForEach("INSERT INTO profile_choices (field, type, position, tag, item) VALUES (?, ?, ?, ?, ?)",
                            choices());

    // The "group" fields stay open, and so does all of every seventh customer's profile.
    database.execute(R"(
        WITH placed AS (SELECT rowid AS number, code, channel,
                               CASE channel WHEN 'Hotels' THEN 2 WHEN 'Retail' THEN 3 ELSE 1 END AS class
                        FROM customers WHERE rowid <= :active AND rowid % 7 <> 0 AND NOT prospect),
        choices AS (SELECT *, count(*) OVER (PARTITION BY type) AS count FROM profile_choices)
        INSERT INTO profiles
        SELECT code, field, id FROM placed, choices
        WHERE iif(channel = 'Private', field <= 12, field BETWEEN 16 AND 20 OR field = 24)
          AND position = iif(field = :class, class, (number + field) % count + 1)
          AND (field <> :subclass OR tag = 'CB' || (500 + class)))",
                     {{":active", activeCustomers}, {":class", industryClass}, {":subclass", industrySubclass}});
}

} // namespace zavo::sandbox
