#include "sandbox/company/Codes.h"
#include "sandbox/company/Company.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace zavo::sandbox {
namespace {

constexpr int historyDays = 3 * 365;

struct Trend
{
    int recentPercent; ///< The size of an order in the last quarter, against the earlier ones.
    int days;          ///< How long the customer has been buying.
};

constexpr Trend steady{100, historyDays};
constexpr Trend growing{180, historyDays};
constexpr Trend declining{45, historyDays};
constexpr Trend stopped{0, historyDays};
constexpr Trend started{100, quarterDays};
constexpr std::array trends{steady, growing, declining, stopped, started, steady};

/// The first customer buys this many products and the first product has this many buyers: each trend at least twice.
constexpr int showcase = 2 * trends.size();

QList<int> basketOf(int customer, int products, QRandomGenerator &random)
{
    const int size = std::min(products, customer == 0 ? showcase : random.bounded(4, 7));
    QList<int> basket;
    while (basket.size() < size) {
        const bool inOrder = customer == 0 || (customer < showcase && basket.isEmpty());
        const int product = inOrder ? static_cast<int>(basket.size()) : random.bounded(products);
        if (!basket.contains(product))
            basket.append(product);
    }
    return basket;
}

Rows habits(const Options &options)
{
    // Each divides a quarter, so that a steady habit has as many orders in one quarter as in the next.
    constexpr std::array intervals{30, 45, 45, 90};
    static const QStringList salespeople{"DD", "SS", "MO"};

    QRandomGenerator random(2);
    Rows rows;
    for (int customer = 0; customer < std::min(options.customers, activeCustomers); ++customer) {
        const int discount = random.bounded(12);
        const QList<int> basket = basketOf(customer, options.products, random);
        for (int place = 0; place < basket.size(); ++place) {
            const Trend trend = trends[(customer + place) % trends.size()];
            const int interval = customer == 0 ? 15 : intervals[random.bounded(int{intervals.size()})];
            const int lastOrder = customer == 0 ? place : random.bounded(interval);
            rows.append({customerCode(customer), productCode(basket[place]), salespeople[customer % salespeople.size()],
                         interval, lastOrder, random.bounded(10, 80), discount, trend.recentPercent, trend.days});
        }
    }
    return rows;
}

} // namespace

// Every line is placed by its distance from today, so lists and analysis items are the same on any date.
void addSales(Database &database, const Options &options)
{
    database.execute(
        "CREATE TABLE habits (customer, product, salesperson, interval, last_order, size, discount, recent, days)");
    database.executeForEach("INSERT INTO habits VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", habits(options));
    database.execute(R"(
        WITH RECURSIVE orders (habit, ago) AS (
            SELECT rowid, last_order FROM habits
            UNION ALL
            SELECT habit, ago + interval FROM orders JOIN habits ON habits.rowid = habit WHERE ago + interval < days),
        lines AS (
            SELECT customer, product, salesperson, ago, cost, price * (100 - discount) / 100 AS paid,
                   size * iif(ago < :quarter, recent, 100) * (92 + (ago * 7 + habit) % 17) / 10000 AS units
            FROM orders CROSS JOIN habits ON habits.rowid = habit CROSS JOIN products ON code = product)
        INSERT INTO sales
        SELECT customer, product, date(:today - ago), salesperson, units, units * paid, units * (paid - cost)
        FROM lines WHERE units > 0)",
                     {{":quarter", quarterDays}, {":today", options.today.toJulianDay()}});
    database.execute("DROP TABLE habits");
}

} // namespace zavo::sandbox
