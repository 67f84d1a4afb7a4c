/*
 * Signs users in and looks after the company's account, filters, options and registrations.
 * GetLogin awaits its own response, throws on failure and writes language and token to the
 * session. The other operations leave the exchange to perform(), or to failAtOnce() when a
 * precondition is missing, and report failure in their outcome. They send the token that GetLogin
 * stored, except those that are given another or send none.
 */
#include "service/rest/RestService.h"

#include "service/Resources/Lang.h"
#include "service/records/SystemType.h"
#include "service/rest/Bodies.h"
#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"

#include <utility>

namespace zavo {

namespace {

/// The content says nothing, but a page that is not JSON did not come from the service.
Reading<bool> acknowledgement()
{
    const auto read = [](const Response &response, bool &accepted) {
        // The text is dropped; the call matters because it throws an Error when the body does not
        // parse.
        indentedJson(response.utf8());
        accepted = true;
    };
    return {.read = read, .refused = false, .failed = failWith(false)};
}

// Gives a failure in the same form as a request's, with nothing sent. The message is a value, so
// the coroutine has its own copy.
Pending<bool> failAtOnce(QString message)
{
    co_return Outcome<bool>{false, Failure{std::move(message)}};
}

} // namespace

QCoro::Task<ZAVOUser> RestService::GetLogin(User TryUser, std::stop_token stop)
{
    // Carries the name and password and sets no token, since the sign-in is what yields one.
    const Request request{
        .verb = "GET", .endpoint = 1, .query = {{"MyUser", TryUser.Username}, {"MyPassword", TryUser.Password}}};
    const int epoch = m_session.userEpoch;
    const Response response = co_await m_client.send(request, stop);
    // Has to precede every write to the session below, as the epoch may have moved during the
    // wait.
    requireSameUser(m_session, epoch);
    if (!response.isSuccess())
        throw Error("Server responded with code " + response.statusName() + ".");

    const Reply reply(response.utf8());
    const Row row = reply.firstRow();
    const QString token = row["Token"].text();
    m_session.CurrentLang = row["Language"].text();
    // Two characters or fewer count as no token: "ab" is refused, "abc" passes.
    if (token.size() <= 2)
        throw Error(Lang::Wrong_Username_or_Password());

    // Converted first: a sign-in that fails must not leave its token behind.
    ZAVOUser user = toUser(row);
    m_session.CurrentToken = token;
    co_return user;
}

Pending<CompanyUser> RestService::GetCompanyUser()
{
    constexpr int fallbackType = int(SystemType::ODBC);
    // The first field tells the cases apart: "-1" after an error, empty after a refusal.
    const auto failed = [](const Failure &failure, const CompanyUser &) {
        return CompanyUser{"-1", failure.message, "", fallbackType};
    };
    return perform<CompanyUser>(get(26),
                                {.read = firstRow(toCompany), .refused = {"", "", "", fallbackType}, .failed = failed});
}

Pending<QList<FilterPair>> RestService::GetFilterList()
{
    const auto entry = [](const QString &description) { return FilterPair{description, "C0"}; };
    const auto read = [entry](const Response &response, QList<FilterPair> &filters) {
        // Added before the rows are read. Two rows give three entries; if the second row is
        // damaged, the list is "ALL", the first row and the error's entry.
        filters.append(entry("ALL"));
        eachRow(toFilter)(response, filters);
    };
    // If the request itself fails, nothing has been read and this is the only entry.
    const auto errorRow = [entry](const Failure &failure) { return entry(failure.message); };
    return perform<QList<FilterPair>>(
        get(30), {.read = read, .refused = {entry("Bad Data Connection!")}, .failed = appendErrorRow(errorRow)});
}

Pending<QString> RestService::UpdateFilter(const QString &NewCustFilter)
{
    return perform(post(29, {NewCustFilter}, Body::empty), okText());
}

Pending<QString> RestService::UpdateCurrentLangAsync(const QString &Para1)
{
    return perform(change(14, {Para1}), okText());
}

Pending<QString> RestService::UpdateZAVOOptionAsync(const ZAVOOption &ThisOption)
{
    return perform<QString>(post(39, {"", "", ""}, toJson(ThisOption)),
                            {.read = bodyAsIndentedJson, .refused = "", .failed = failureMessage});
}

Pending<QString> RestService::GetXeroInfo(const QString &token)
{
    // The message of an error stays out of the value, where it could pass for the service's own
    // text; the outcome still carries it.
    return perform<QString>(m_client.send(Request::get(50, token)),
                            {.read = bodyText, .refused = "", .failed = failWith<QString>("")});
}

Pending<int> RestService::InsertRego(int RegoType, const UserRegistration &NewRego)
{
    return perform(post(13, {QString::number(RegoType)}, toJson(NewRego)), oneOrZero());
}

Pending<int> RestService::RegisterNewCompanyUser(const UserRegistration &user)
{
    return perform(m_client.send(Request::post(15, std::nullopt, {}, toJson(user))), oneOrZero());
}

Pending<std::optional<CompanyRegistrationDetails>> RestService::VerifyCompanyRegistration(const QString &email,
                                                                                          const QString &code)
{
    using Details = std::optional<CompanyRegistrationDetails>;
    return perform<Details>(
        m_client.send(Request::post(16, std::nullopt, {email, code}, Body::none)),
        {.read = firstRow(toRegistrationDetails), .refused = Details(), .failed = failWith(Details())});
}

Pending<bool> RestService::AddAdditionalCompanyUser(const QString &CoToken, const QString &email)
{
    return perform(m_client.send(Request::post(17, CoToken, {email}, Body::none)), acknowledgement());
}

Pending<bool> RestService::ForgotPassword(const QString &CoToken, const QString &email)
{
    return perform(m_client.send(Request::post(19, CoToken, {email}, Body::none)), acknowledgement());
}

Pending<bool> RestService::DisconnectAcct(bool deleteData)
{
    // The request is sent under the company's own token, which is at hand only once CurrentCompany
    // is set.
    if (!m_session.CurrentCompany)
        return failAtOnce("The company's connection has not been read yet.");
    const auto request =
        Request::post(28, m_session.CurrentCompany->CoToken, {deleteData ? "True" : "False"}, Body::none);
    return perform(m_client.send(request), acknowledgement());
}

} // namespace zavo
