/*
 * Fetches the analysis of one customer or product and sends the commands that show, hide or delete
 * its items. Both fetches run through readItems, which turns a refusal or failure into a
 * placeholder row and publishes the hidden count in the session. The other requests are paired
 * with a Reading that names the value for each outcome.
 */
#include "service/rest/RestService.h"

#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"

#include <QScopeGuard>

namespace zavo {

namespace {

const QString notImplemented = QStringLiteral("The method or operation is not implemented.");

ZAVOStrings placeholderItem(const QString &description, qint64 type, qint64 sortOrder)
{
    return {description, type, sortOrder, "class", "Yellow", "Red", "prelated", "crelated", ""};
}

Pending<Analysis> readItems(QCoro::Task<Response> request, Session &session)
{
    // Cleared when the call is made, so an old count does not linger while the reply is awaited or
    // when no reply can be read.
    session.HiddenZAVOs = 0;
    const auto read = [&session](const Response &response, Analysis &analysis) {
        const Reply reply(response.utf8());
        // Also when an item is damaged: the count is read before the items, and the session keeps it.
        const auto publish = qScopeGuard([&] { session.HiddenZAVOs = analysis.hiddenCount; });
        readAnalysis(reply, analysis);
    };
    const auto failed = [](const Failure &failure, Analysis analysis) {
        // Rows already in the analysis stay and the placeholder goes behind them: code 500 gives a
        // row of type 500 with sort order 2, where a refusal gives type 0 and order 1.
        analysis.items.append(placeholderItem(failure.message, failure.code, 2));
        return analysis;
    };
    return perform<Analysis>(
        std::move(request),
        {.read = read, .refused = {.items = {placeholderItem(badConnection, 0, 1)}}, .failed = failed});
}

Reading<bool> accepted()
{
    return {.read = statusMeans(true), .refused = false, .failed = failWith(false)};
}

} // namespace

Pending<Analysis> RestService::GetZAVOAsync(const QString &CustID)
{
    return readItems(getStandard(4, {CustID}), m_session);
}

Pending<Analysis> RestService::GetProdZAVOAsync(const QString &ProdID)
{
    return readItems(getStandard(34, {ProdID}), m_session);
}

Pending<bool> RestService::ShowZAVOItemsAsync(const QString &currentCustID)
{
    return perform(post(9, {currentCustID, "", ""}, Body::emptyJsonString), accepted());
}

Pending<int> RestService::UpdateHideItem(const QString &currentCustID, const ZAVOStrings &ThisZAVO)
{
    return perform(post(10, {currentCustID, QString::number(ThisZAVO.Opptype), ThisZAVO.Prelated}, Body::empty),
                   oneOrZero());
}

QCoro::Task<> RestService::DeleteZAVOItemAsync(const QString &)
{
    // Not a coroutine, so the Error leaves the call itself, before there is a task to await.
    throw Error(notImplemented);
}

Pending<bool> RestService::DeleteZAVOItemAsync(int Type, const QString &Token, const QString &Para1,
                                               const QString &Para2, const QString &Para3)
{
    Request request = Request::standard(Type, Token, {Para1, Para2, Para3});
    request.verb = "DELETE";
    return perform(m_client.send(request), accepted());
}

QCoro::Task<> RestService::SaveZAVOItemAsync(const ZAVOStrings &)
{
    throw Error(notImplemented);
}

} // namespace zavo
