/*
 * Reads the customer and product lists, name searches and favourites, and sends the changes to
 * favourites and prospects. Each method pairs a numbered request with a Reading, which says how
 * the reply becomes a value and what stands in for it on refusal or failure. Name searches also
 * depend on the display option in the session, and adding a favourite depends on the session's
 * current customer or product.
 */
#include "service/rest/RestService.h"

#include "service/Resources/Lang.h"
#include "service/rest/Bodies.h"
#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"

namespace zavo {

namespace {

// Pages get it as it stands, placeholder and all.
const QString errorCode = QStringLiteral("ERROR {0}");

// Only the code is lowered, so both constants have to be lower case to match. Anything else, an
// ordinary letter for instance, comes back unchanged.
QString expandLetterGroup(const QString &code)
{
    if (code.toLower() == LetterGroupCode::Turkish)
        return "ğşç";
    return code.toLower() == LetterGroupCode::Swedish ? "åöä" : code;
}

Reading<QList<CustList>> rankedList()
{
    const auto errorRow = [](const Failure &failure) { return CustList{errorCode, failure.message}; };
    // A refusal gives an empty list here, with no placeholder row to show for it.
    return {.read = eachRow(toListEntry), .refused = {}, .failed = appendErrorRow(errorRow)};
}

/// A list that is either whole or one black-on-white placeholder.
template<typename Entry, typename Read>
Reading<QList<Entry>> wholeList(Read read)
{
    const auto errorRow = [](const Failure &failure) { return Entry{errorCode, failure.message, "White", "Black"}; };
    return {.read = read, .refused = {Entry{"OO", "None", "White", "Black"}}, .failed = onlyErrorRow(errorRow)};
}

/// All names can be a hundred thousand, too many to read on the UI thread. The display option is the one in force
/// when the reply arrives.
template<typename DisplayOption>
Reading<QList<NameEntry>> nameList(DisplayOption option)
{
    Reading<QList<NameEntry>> reading = wholeList<NameEntry>(nullptr);
    // Works in two stages: the outer function reads the option when the reply is in; the inner one
    // holds its own copies of response and display, so reading the names needs nothing from the
    // session.
    reading.readInBackground = [option](const Response &response) {
        return [response, display = toNameDisplay(option())] {
            return readNames(Reply(response.utf8()).table(), display);
        };
    };
    return reading;
}

Reading<QString> textOf(const char *column)
{
    // The pointer is captured, not the text, so column must outlive the request; the string
    // literals passed here do.
    return {.read = firstRow([column](const Row &row) { return row[column].text(); }),
            .refused = "",
            .failed = failureMessage};
}

} // namespace

Pending<QList<CustList>> RestService::RefreshDataAsync(const QString &FirstLetter)
{
    return perform(getStandard(5, {expandLetterGroup(FirstLetter)}), rankedList());
}

Pending<QList<ProdList>> RestService::RefreshProdDataAsync(const QString &FirstLetter)
{
    return perform(getStandard(35, {expandLetterGroup(FirstLetter)}), rankedList());
}

Pending<QList<CustNames>> RestService::GetCustNameAsync(const QString &CustInput)
{
    const auto option = [this] {
        // Checked when the reply arrives, so options loaded after the call still count.
        if (!m_session.CurrentOptions)
            throw Error(Lang::OptionsNotLoaded());
        return m_session.CurrentOptions->Option9;
    };
    return perform(getStandard(5, {CustInput}), nameList(option));
}

Pending<QList<ProdNames>> RestService::GetProdNameAsync(const QString &ProdInput)
{
    // Missing options count as an empty option here, where the customer search throws.
    const auto option = [this] { return m_session.CurrentOptions ? m_session.CurrentOptions->Option2 : QString(); };
    return perform(getStandard(35, {ProdInput}), nameList(option));
}

Pending<QList<CustList>> RestService::GetFavCustNameAsync()
{
    return perform(getStandard(6), wholeList<CustList>(eachRow(toFavourite)));
}

Pending<QString> RestService::AddCustFavAsync(const QString &Para1)
{
    // The entry saved is the session's current customer, read now; Para1 goes into the request
    // beside it.
    return perform(post(6, {Para1}, toJson(CustList{m_session.CurrentCustID, m_session.CurrentCustName})), okText());
}

Pending<QString> RestService::AddProdFavAsync(const QString &Para1)
{
    return perform(post(7, {Para1}, toJson(CustList{m_session.CurrentProdID, m_session.CurrentProdName})), okText());
}

Pending<QString> RestService::DelCustFavAsync(const QString &Para1)
{
    return perform(post(1, {Para1}, Body::empty), okText());
}

Pending<QString> RestService::DelProdFavAsync(const QString &Para1)
{
    return perform(post(22, {Para1}, Body::empty), okText());
}

Pending<QString> RestService::CreateProspectAsync(const QString &Para1)
{
    return perform(change(15, {Para1}), textOf("CID"));
}

Pending<QString> RestService::DeleteProspectAsync(const QString &Para1)
{
    return perform(change(16, {Para1}), textOf("Result"));
}

} // namespace zavo
