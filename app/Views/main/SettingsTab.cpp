/*
 * Shows the current settings and carries each change to the options store or the service. Rows
 * take their values from the session through valueOf, after fill has loaded the options. A press
 * goes through choose to the handler for that kind of row. Since the handlers are coroutines, the
 * user may have moved on by the time an answer comes, so several of them check a ticket or the
 * page before they go on. The signals tell listeners when loaded names no longer fit.
 */
#include "app/Views/main/SettingsTab.h"

#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Page.h"
#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/records/SystemType.h"
#include "service/rest/ZavoItemManager.h"
#include "service/stores/IPropertyStore.h"

namespace zavo {

using Kind = SettingChoice::Kind;

SettingsTab::SettingsTab(PagePart &owner, DisplayOptions &options, Busy &pageIndicator)
    : TabItemPage(owner, {"SettingsPage", "SettingsPageTab", "Views/main/SettingsTab", Lang::Settings(), "settings",
                          "settings_filled"})
    , m_options(options)
    , m_pageIndicator(pageIndicator)
    , m_dataSource({"LblConnect", "LblDatasource", Lang::Data_sourced(), "Datasource"})
    , m_userName({"LblUserName", "LblCurrentName", "User Name:", "Click"}, [this] { routes().openChangeName(); })
    , m_password({"LblChangePwd", "LblClickChngPwd", "Change Password:", "Click Here"},
                 [this] { routes().openChangePassword(); })
    , m_logoutText(Lang::Logout())
    , m_resetItem("resetItem", {platform().image("reset", "reset"), "Reset", "Reset"}, [this] { run(confirmReset()); })
{
    // Row numbers are shared by m_choices and m_choiceRows, so both must keep the same order. A
    // deque builds each QObject in place and never moves it as more are added.
    for (int row = 0; row < m_choices.size(); ++row)
        m_choiceRows.emplace_back(m_choices[row].look, [this, row] { run(choose(row)); });
    ToolbarItems = {&m_resetItem};
}

void SettingsTab::LogoutProcedure()
{
    IPropertyStore &properties = platform().properties;
    // The flag is cleared only where it exists; the login page opens either way.
    if (properties.value(PropertyKey::isUserSignedIn).isValid())
        properties.setValue(PropertyKey::isUserSignedIn, false);
    routes().replaceWithLogin(&page());
}

QVariantList SettingsTab::choiceRows()
{
    QVariantList rows;
    // The list holds pointers into m_choiceRows, so rows must not be added or removed while QML
    // uses them.
    for (SettingRow &row : m_choiceRows)
        rows.append(QVariant::fromValue(&row));
    return rows;
}

QVariantList SettingsTab::accountRows()
{
    return {QVariant::fromValue(&m_dataSource), QVariant::fromValue(&m_userName), QVariant::fromValue(&m_password)};
}

// The two special kinds are handled first, because the filter row's slot is null and must not be
// dereferenced. Without loaded options or a user, default-constructed records supply the text.
QString SettingsTab::valueOf(const SettingChoice &choice) const
{
    if (choice.kind == Kind::Language)
        return languageOf(session().CurrentLang);
    if (choice.kind == Kind::CustomerFilter)
        return filterDescription(session().CurrentUser.value_or(ZAVOUser()).filter);
    return session().CurrentOptions.value_or(UserOPTIONS()).*choice.slot;
}

void SettingsTab::showValues()
{
    for (int row = 0; row < m_choices.size(); ++row)
        m_choiceRows[row].setValue(valueOf(m_choices[row]));
}

QCoro::Task<> SettingsTab::fill()
{
    const auto ticket = m_fills.start();
    // The first fill runs behind the customers tab, whose names must not seem to wait for it.
    const auto indicator = context.isSelected() ? std::optional(m_pageIndicator.hold()) : std::nullopt;
    co_await m_options.load();
    showValues();
    // Without a user, only the options are shown, and neither the filters nor the company are
    // read.
    if (!session().CurrentUser)
        co_return;

    // Not awaited, so the filters load while the company is being read.
    run(UpdateFilter());
    const auto company = co_await manager().GetCompanyUser();
    if (ticket.isStale() || !page().isOnStack())
        co_return;
    session().CurrentCompany = company.value;
    m_dataSource.setValue(systemTypeName(company.value.DataSourceType));
    // The user is looked up again, since the session may have changed during the wait.
    m_userName.setValue(session().CurrentUser.value_or(ZAVOUser()).FriendlyName);
}

QCoro::Task<> SettingsTab::UpdateFilter()
{
    // A list that was read successfully is kept; an empty one, or one from a failed read, is read
    // again.
    if (!session().CustFilters.isEmpty() && !m_filtersFailure)
        co_return;
    const auto ticket = m_filterLoads.start();
    const auto filters = co_await manager().GetFilterList();
    if (ticket.isStale() || !page().isOnStack())
        co_return;
    session().CustFilters = filters.value;
    // Set together with the list, because chooseFilter treats the last entry as the error whenever
    // a failure is stored.
    m_filtersFailure = filters.failure;
}

QCoro::Task<> SettingsTab::confirmReset()
{
    if (co_await dialogs().confirm(Lang::Warning(), Lang::ResetQuestion(), Lang::OK(), Lang::Cancel()))
        runSave(reset());
    else
        getUserOptions();
}

// The refill is started but not awaited, so it overlaps with the filter change. applyFilter shows
// the values again once "ALL" is accepted.
QCoro::Task<> SettingsTab::reset()
{
    co_await m_options.reset();
    getUserOptions();
    co_await applyFilter("ALL");
    if (!page().isOnStack())
        co_return;
    // Their name displays are restored, and the customers' filter too unless the service refused it.
    emit namesOutdated(Side::Customer);
    emit namesOutdated(Side::Product);
}

QCoro::Task<> SettingsTab::choose(int row)
{
    const SettingChoice &choice = m_choices[row];
    if (choice.kind == Kind::CustomerFilter)
        co_return co_await chooseFilter();

    const auto picked = co_await dialogs().pick(choice.items);
    if (!picked)
        co_return;
    // The item's text is itself the value: index 1 of the units row stores "0.00".
    const QString value = choice.items[*picked];
    runSave(choice.kind == Kind::Language ? LanguageListChange(row, value) : changeDisplay(row, value));
}

QCoro::Task<> SettingsTab::changeDisplay(int row, QString value)
{
    const DisplayOptions::Slot slot = m_choices[row].slot;
    co_await m_options.store(slot, value);
    m_choiceRows[row].setValue(value);
    // Only the two name displays affect loaded names. Picking "Code||Name" for products, for
    // example, stores it in Option2 and marks the product names outdated.
    if (slot == &UserOPTIONS::Option9)
        emit namesOutdated(Side::Customer);
    else if (slot == &UserOPTIONS::Option2)
        emit namesOutdated(Side::Product);
}

/// What is on screen keeps its language; the pages that open from now on take the new one.
QCoro::Task<> SettingsTab::LanguageListChange(int row, QString language)
{
    m_choiceRows[row].setValue(language);
    // Must be set before the service call below, which sends it: "German" becomes "de-DE".
    session().CurrentLang = cultureOf(language);
    runSave(m_options.store(m_choices[row].slot, language));
    // The next sign-in takes the language from the service.
    const auto sent = co_await manager().UpdateCurrentLang(session().CurrentLang);
    // A refusal is only reported; the row and the session keep the new language.
    if (sent.failure)
        co_await dialogs().reportFailure(*sent.failure);
}

QCoro::Task<> SettingsTab::chooseFilter()
{
    // Held until the coroutine ends, so a second press cannot open another list meanwhile.
    const auto hold = m_choosingFilter.tryHold();
    if (!hold)
        co_return;
    co_await UpdateFilter();
    // The read may have taken a while, and the list must not pop up over another page or tab.
    if (!page().isInFront() || !context.isSelected())
        co_return;

    // Copied, because a reload while the dialog is open may replace the session's list, and the
    // picked index must still fit.
    const QList<FilterPair> filters = session().CustFilters;
    const std::optional<Failure> failure = m_filtersFailure;
    QStringList descriptions;
    for (const FilterPair &filter : filters)
        descriptions.append(filter.Description);

    const auto picked = co_await dialogs().pick(descriptions);
    if (!picked)
        co_return;
    // After a failed read with three entries, picking index 2 shows the error instead of setting a
    // filter; 0 and 1 still work.
    if (failure && *picked == filters.size() - 1)
        co_return co_await dialogs().reportFailure(*failure);
    runSave(CustFilterListChange(filters[descriptions.indexOf(descriptions[*picked])]));
}

QCoro::Task<> SettingsTab::CustFilterListChange(FilterPair choice)
{
    // Key "C1" and description "North" are sent as "C1:North", the form that filterDescription
    // cuts down again.
    if (!co_await applyFilter(choice.Key + ':' + choice.Description))
        co_return;
    // Sent before the alert, so listeners need not wait for the user to close it; filterConfirmed
    // follows once it is closed.
    emit namesOutdated(Side::Customer);
    co_await dialogs().alert("Filter Updated", "The Customer filter has been updated to: " + choice.Description, "OK");
    emit filterConfirmed();
}

QCoro::Task<bool> SettingsTab::applyFilter(QString filter)
{
    const auto ticket = m_filterChanges.start();
    const auto sent = co_await manager().UpdateFilter(filter);
    // Of overlapping changes, only the newest may touch the session.
    if (ticket.isStale() || !page().isOnStack())
        co_return false;
    if (sent.failure) {
        co_await dialogs().reportFailure(*sent.failure);
        co_return false;
    }
    // Changed only after the service has accepted the filter, so after a refusal the row keeps
    // showing the old one.
    if (auto &user = session().CurrentUser)
        user->filter = filter;
    showValues();
    co_return true;
}

} // namespace zavo
