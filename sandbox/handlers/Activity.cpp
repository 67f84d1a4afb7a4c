/*
 * Reports the sales of one customer or product as a grid of months, as the single sales behind a
 * part of that grid, and as a graph against the year before. A Side fills the placeholders in the
 * SQL, so each handler is written once and registered for both customers and products. Months are
 * yyyy-MM text, whose order is the order of time, as the BETWEEN conditions need. drillDown
 * recognises the header that grid gave its name column, so both take it from nameCaption.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"
#include "sandbox/handlers/Side.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace zavo::sandbox {
namespace {

constexpr auto monthFormat = "yyyy-MM";

QString monthsAgo(const Call &call, int months)
{
    // addMonths stops at the end of a shorter month: 31 March less one month is still in February,
    // so no month is skipped or repeated.
    return call.today.addMonths(-months).toString(monthFormat);
}

/// Value, margin or units, as Para2 asks. Sums are made in whole cents and divided last.
QString totalIn(const Call &call)
{
    // Units are multiplied by 1.0 to make them a real number like the others, since jsonCell
    // prints decimals for doubles only.
    static const QStringList totals{"sum(value) / 100.0", "sum(margin) / 100.0", "sum(units) * 1.0"};
    return totals[call.index("Para2", totals.size())];
}

QString nameCaption(const Side &side, const Attribute &grouping)
{
    return grouping.id == 0 ? side.other().caption : grouping.caption;
}

QByteArray grid(int months, const Side &side, const Call &call)
{
    const QList<Attribute> groupings = side.groupings();
    const Attribute &grouping = groupings[call.index("Para3", groupings.size())];

    Table table{{"Code", nameCaption(side, grouping)}};
    for (int ago = months - 1; ago >= 0; --ago)
        table.columns.append(monthsAgo(call, ago));

    // Ordering by name and then code keeps the cells of one row together, which the loop below
    // needs, and holds two rows of the same name apart.
    const QString sql = side.sql(R"(
        SELECT %1, %2, substr(day, 1, 7), %3 FROM sales JOIN {other} ON code = {other_code}
        WHERE {own_code} = :code AND substr(day, 1, 7) BETWEEN :first AND :last GROUP BY 1, 3 ORDER BY 2, 1)")
                            .arg(grouping.column, grouping.id == 0 ? "name" : grouping.column, totalIn(call));
    const Table cells = call.database.query(
        sql, {{":code", side.codeIn(call)}, {":first", monthsAgo(call, months - 1)}, {":last", monthsAgo(call, 0)}});
    for (const QVariantList &cell : cells.rows) {
        if (table.rows.isEmpty() || table.rows.last().first() != cell[0])
            table.rows.append(cell.first(2) + QVariantList(months, 0.0));
        // The query covers the same months as the columns, so indexOf finds the month; months
        // without sales keep their 0.0.
        table.rows.last()[table.columns.indexOf(cell[2].toString())] = cell[3];
    }
    return reply(table);
}

QByteArray drillDown(const Side &side, const Call &call)
{
    const QList<Attribute> groupings = side.groupings();
    // Para4 is a grouping's id, whereas the grid's Para3 is a position in the same list.
    const int id = call.integer("Para4");
    const auto grouping =
        std::find_if(groupings.begin(), groupings.end(), [&](const Attribute &each) { return each.id == id; });
    require(grouping != groupings.end(), "There is no such grouping.");

    // A double tap on a group's name sends that column's name as the period: it gets the widest grid's months.
    const QString period = call.text("Para3");
    const bool wholeRow = period == nameCaption(side, *grouping);
    require(wholeRow || QDate::fromString(period, monthFormat).isValid(), "Para3 must be a month.");

    // The caption becomes a column name without quotes, so it has to be a plain word. SQLite
    // divides by zero to NULL, so a sale with a value of 0 gets a null margin percent.
    const QString sql = side.sql(R"(
        SELECT day || 'T00:00:00' AS Date, name AS %1, salesperson AS Salesperson, value / 100.0 AS Value,
               margin / 100.0 AS Margin, units AS Units, value / 100.0 / units AS "Per Unit",
               100.0 * margin / value AS "Margin Percent"
        FROM sales JOIN {other} ON code = {other_code}
        WHERE {own_code} = :code AND %2 = :row AND substr(day, 1, 7) BETWEEN :first AND :last ORDER BY day, name)")
                            .arg(side.other().caption, grouping->column);
    return reply(call.database.query(sql, {{":code", side.codeIn(call)},
                                           {":row", call.text("Para2")},
                                           {":first", wholeRow ? monthsAgo(call, 23) : period},
                                           {":last", wholeRow ? monthsAgo(call, 0) : period}}));
}

/// The last twelve months, each beside the same month a year earlier.
QByteArray graph(const Side &side, const Call &call)
{
    const Table months = call.database.query(
        side.sql("SELECT substr(day, 1, 7), %1 FROM sales WHERE {own_code} = :code GROUP BY 1").arg(totalIn(call)),
        {{":code", side.codeIn(call)}});
    // Months without sales are absent here, and value() then gives 0. The query has no date limit,
    // but months outside the last 24 are not looked up.
    QHash<QString, double> totals;
    for (const QVariantList &month : months.rows)
        totals.insert(month[0].toString(), month[1].toDouble());

    Table table{{"Month", "ThisYear", "LastYear"}};
    for (int ago = 11; ago >= 0; --ago) {
        // The C locale gives English month names whatever the machine's settings.
        table.rows.append({QLocale::c().toString(call.today.addMonths(-ago), "MMM"), totals.value(monthsAgo(call, ago)),
                           totals.value(monthsAgo(call, ago + 12))});
    }
    return reply(table);
}

} // namespace

Endpoints activityEndpoints()
{
    // Binding the number of months first leaves a function of side and call, the same shape as
    // drillDown and graph, which on() takes.
    return {
        {Get, 13, on(customers(), std::bind_front(grid, 12))},
        {Get, 44, on(customers(), std::bind_front(grid, 24))},
        {Get, 43, on(products(), std::bind_front(grid, 12))},
        {Get, 45, on(products(), std::bind_front(grid, 24))},
        {Get, 10, on(customers(), drillDown)},
        {Get, 40, on(products(), drillDown)},
        {Get, 2, on(customers(), graph)},
        {Get, 32, on(products(), graph)},
    };
}

} // namespace zavo::sandbox
