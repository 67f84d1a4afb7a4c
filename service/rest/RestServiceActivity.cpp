/*
 * Fetches the grids, graphs and drill-downs of a customer or a product. Each operation turns its
 * arguments into text, sends them, and pairs the response with a reading from gridOf, graph or
 * drillDownOf. Grid and drill-down readings also leave column headers in the session, in the
 * fields that the given SessionHeaders points to. After a failure the result holds an extra entry
 * named after the fault, so there is something to display.
 */
#include "service/rest/RestService.h"

#include "service/Resources/Lang.h"
#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"
#include "service/session/SessionHeaders.h"

#include <QLocale>
#include <QScopeGuard>

namespace zavo {

namespace {

// Shows the code and not the message: code 7 gives "Error:7".
QString errorName(const Failure &failure)
{
    return "Error:" + QString::number(failure.code);
}

QStringList gridParas(const QString &id, int value, int grouping)
{
    return {id, QString::number(value), QString::number(grouping)};
}

// The id and the row key lose their surrounding blanks, so " A1 " goes out as "A1"; the period is
// sent as it stands.
QStringList cellParas(const QString &id, const QString &rowKey, const QString &period, int grouping)
{
    return {id.trimmed(), rowKey.trimmed(), period, QString::number(grouping)};
}

Reading<Grid> gridOf(int months, SessionHeaders headers, Session &session)
{
    // The language is fixed when the call is made, so a later change does not affect how this
    // reply is read. The session is held by reference and must still exist when the reply is read.
    const auto read = [=, &session, language = QLocale(session.CurrentLang)](const Response &response, Grid &grid) {
        // If the reply or its table cannot be read, the guard below is not yet in place and the
        // session keeps its earlier headers.
        const Reply reply(response.utf8());
        const Table &table = reply.table();
        // Also when a row is damaged: the headers were read before the rows, and the session keeps them.
        const auto publish = qScopeGuard([&] {
            session.*headers.idHeaders = grid.idHeaders;
            session.*headers.textHeaders = grid.textHeaders;
        });
        readGrid(table, months, language, grid);
    };
    // Appends a row with one default amount a month, so 6 months give six periods, as many as the
    // grid covers. The first period column is set here too, because a failure can come before
    // readGrid has run.
    const auto withPlaceholder = [months](Grid grid, const QString &name) {
        grid.firstPeriodColumn = firstPeriodColumn(months);
        grid.rows.append({.Name = name, .Periods = QList<Decimal>(months)});
        return grid;
    };
    // Rows read before the error stay, and the placeholder comes last.
    const auto failed = [withPlaceholder](const Failure &failure, const Grid &grid) {
        return withPlaceholder(grid, errorName(failure));
    };
    return {.read = read, .refused = withPlaceholder({}, badConnection), .failed = failed};
}

Reading<QList<ZAVOGraph>> graph()
{
    const auto errorRow = [](const Failure &failure) { return ZAVOGraph{errorName(failure)}; };
    // A refusal gives a single point; an error adds one after those already read.
    return {.read = eachRow(toGraphPoint), .refused = {ZAVOGraph{badConnection}}, .failed = appendErrorRow(errorRow)};
}

Reading<DrillDown> drillDownOf(SessionHeaders headers, Session &session)
{
    // Runs as the call is made, not when the reply arrives.
    Lang::setUiCulture(session.CurrentLang);
    const auto read = [=, &session, language = QLocale(session.CurrentLang)](const Response &response,
                                                                             DrillDown &lines) {
        const Reply reply(response.utf8());
        const Table &table = reply.table();
        // Stored before the rows are read, so the headers reach the session even if a row turns
        // out to be damaged.
        session.*headers.drillDownHeaders = table.columnNames();
        readDrillDown(table, language, lines);
    };
    const auto failed = [](const Failure &failure, DrillDown lines) {
        lines.rows.append({.name = errorName(failure)});
        return lines;
    };
    return {.read = read, .refused = {.rows = {Transaction{.name = badConnection}}}, .failed = failed};
}

} // namespace

Pending<Grid> RestService::GetGridAsync(const QString &CustID, int GridVal, int GridGrouping)
{
    return perform(get(13, gridParas(CustID, GridVal, GridGrouping)), gridOf(6, customerHeaders, m_session));
}

Pending<Grid> RestService::Get12GridAsync(const QString &CustID, int GridVal, int GridGrouping)
{
    // For the same arguments this is the request that GetGridAsync sends; the 12 only changes how
    // many months are read from the reply.
    return perform(get(13, gridParas(CustID, GridVal, GridGrouping)), gridOf(12, customerHeaders, m_session));
}

Pending<Grid> RestService::Get24GridAsync(const QString &CustID, int GridVal, int GridGrouping)
{
    // Unlike the shorter grids, 24 months have an endpoint of their own.
    return perform(get(44, gridParas(CustID, GridVal, GridGrouping)), gridOf(24, customerHeaders, m_session));
}

Pending<Grid> RestService::GetProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping)
{
    return perform(get(43, gridParas(ProdID, GridVal, GridGrouping)), gridOf(6, productHeaders, m_session));
}

Pending<Grid> RestService::Get12ProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping)
{
    // Shares its endpoint with GetProdGridAsync, as the customer grids of 6 and 12 months do.
    return perform(get(43, gridParas(ProdID, GridVal, GridGrouping)), gridOf(12, productHeaders, m_session));
}

Pending<Grid> RestService::Get24ProdGridAsync(const QString &ProdID, int GridVal, int GridGrouping)
{
    return perform(get(45, gridParas(ProdID, GridVal, GridGrouping)), gridOf(24, productHeaders, m_session));
}

Pending<QList<ZAVOGraph>> RestService::GetGraphAsync(const QString &CustID, int GridVal)
{
    return perform(getStandard(2, {CustID, QString::number(GridVal)}), graph());
}

Pending<QList<ZAVOGraph>> RestService::GetProdGraphAsync(const QString &ProdID, int GridVal)
{
    return perform(getStandard(32, {ProdID, QString::number(GridVal)}), graph());
}

Pending<DrillDown> RestService::GetCellDDAsync(const QString &CustID, const QString &ProdName, const QString &Period,
                                               int GridGrouping)
{
    return perform(get(10, cellParas(CustID, ProdName, Period, GridGrouping)), drillDownOf(customerHeaders, m_session));
}

Pending<DrillDown> RestService::GetProdCellDDAsync(const QString &ProdID, const QString &CustName,
                                                   const QString &Period, int GridGrouping)
{
    // The row key is a customer's name here, and the column names go to the product fields,
    // leaving those of a customer drill-down in place.
    return perform(get(40, cellParas(ProdID, CustName, Period, GridGrouping)), drillDownOf(productHeaders, m_session));
}

} // namespace zavo
