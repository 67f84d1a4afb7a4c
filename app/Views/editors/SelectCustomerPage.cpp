#include "app/Views/editors/SelectCustomerPage.h"

#include "app/Views/editors/ReminderPage.h"
#include "app/shell/Navigation.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

SelectCustomerPage::SelectCustomerPage(const PageContext &context, std::weak_ptr<ReminderPage> opener)
    : Page(context, "Views/editors/SelectCustomerPage")
    , reminderPage(std::move(opener))
{
}

void SelectCustomerPage::OnAppearing()
{
    run(getCustomerList());
}

void SelectCustomerPage::FilterCustomers(const QString &text)
{
    m_searchText = text;
    emit searchTextChanged();
    FilteredCustomers.search(text);
}

void SelectCustomerPage::HandlerOfSelectedItem(int row)
{
    if (const auto editor = reminderPage.lock(); editor && !AllCusts.isEmpty())
        editor->SelectCustomer(AllCusts[FilteredCustomers.positionOf(row)]);
    navigation().close(this);
}

QCoro::Task<> SelectCustomerPage::getCustomerList()
{
    const auto hold = m_refreshing.tryHold();
    if (!hold)
        co_return;
    m_searchText.clear();
    emit searchTextChanged();

    const auto customers = co_await manager().GetCustNames(AllNamesCode);
    AllCusts = customers.failure ? QList<CustNames>() : customers.value;
    QList<ListedName> names;
    names.reserve(customers.value.size());
    for (const CustNames &customer : customers.value)
        names.append({customer.Name, {customer.Name}, customer.BackgroundColor, customer.TextColor});
    if (customers.failure && !names.isEmpty())
        names.last().isFailure = true;
    FilteredCustomers.setNames(std::move(names));

    // Someone who knows the name starts typing before the list is there.
    if (!m_searchText.isEmpty() && !customers.failure)
        FilteredCustomers.search(m_searchText);
}

} // namespace zavo
