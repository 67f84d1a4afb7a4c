/*
 * Reads profile entries and customer contacts, and saves one profile item. A converter turns each
 * row into an entry, and on refusal or failure the list holds an entry whose text gives the
 * reason. Saving takes the customer from the session, whereas the customer reads take it as an
 * argument.
 */
#include "service/rest/RestService.h"

#include "service/rest/Bodies.h"
#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"

namespace zavo {

namespace {

// The placeholder's ProfileListID is 0 for a refusal and the failure's code otherwise, so code 404
// gives id 404.
Reading<QList<ProfileList>> profileList(ProfileList (*convert)(const Row &))
{
    const auto entry = [](int id, const QString &text) {
        return ProfileList{.ProfileListID = id, .ProfileListTypeDesc = "Error", .ProfileListItem = text};
    };
    const auto errorRow = [entry](const Failure &failure) { return entry(failure.code, failure.message); };
    return {.read = eachRow(convert), .refused = {entry(0, badConnection)}, .failed = appendErrorRow(errorRow)};
}

} // namespace

Pending<QList<ProfileList>> RestService::GetProfileList()
{
    // Same request as for a single customer, with AllProfilesCode in the place of the customer id.
    return perform(getStandard(7, {AllProfilesCode}), profileList(toProfileChoice));
}

Pending<QList<ProfileList>> RestService::GetCustProfileList(const QString &CustID)
{
    return perform(getStandard(7, {CustID}), profileList(toProfileValue));
}

Pending<QString> RestService::UpdateCustProfileAsync(const ProfileList &ProfItem)
{
    return perform<QString>(post(3, {m_session.CurrentCustID}, toJson(ProfItem)),
                            {.read = statusMeans<QString>("Profile Item successfully deleted."),
                             .refused = "ProfileItem had problem.",
                             .failed = failureMessage});
}

Pending<QList<CustomerContact>> RestService::GetCustContactList(const QString &para1)
{
    // Both placeholders carry CustomerID "99", whatever went wrong; the reason is in Name.
    const auto entry = [](const QString &name) { return CustomerContact{.CustomerID = "99", .Name = name}; };
    const auto errorRow = [entry](const Failure &failure) { return entry(failure.message); };
    return perform<QList<CustomerContact>>(
        get(17, {para1}),
        {.read = eachRow(toContact), .refused = {entry(badConnection)}, .failed = appendErrorRow(errorRow)});
}

Pending<QList<QuickContact>> RestService::GetCustContactsAsync(const QString &Para1)
{
    const auto entry = [](const QString &name) { return QuickContact{0, u'X', name, "-"}; };
    // Unlike in GetCustContactList, the failure text is shortened before it takes the place of a
    // name.
    const auto errorRow = [entry](const Failure &failure) { return entry(failure.message.left(maxPlaceholderName)); };
    return perform<QList<QuickContact>>(
        getStandard(37, {Para1}),
        {.read = eachRow(toQuickContact), .refused = {entry("No Contacts")}, .failed = onlyErrorRow(errorRow)});
}

} // namespace zavo
