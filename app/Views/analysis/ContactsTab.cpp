#include "app/Views/analysis/ContactsTab.h"

#include "app/platform/IContactsManager.h"
#include "app/platform/Platform.h"
#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"
#include "service/stores/LocalStores.h"

namespace zavo {

namespace {

QStringList filled(const QString &first, const QString &second)
{
    QStringList values{first.trimmed(), second.trimmed()};
    values.removeAll(QString());
    return values;
}

LocalContact toLocalContact(const CustomerContact &row, int position)
{
    return {
        .ID = ContactItem::firstServiceIndex + position,
        .UID = row.CustomerID,
        .GivenName = row.Name,
        .Phones = filled(row.Phone1, row.Phone2),
        .Emails = filled(row.Email1, row.Email2),
    };
}

} // namespace

ContactsTab::ContactsTab(PagePart &owner, const Subject &customer)
    : TabItemPage(owner, {"ShowContacts", "ShowContactsTab", "Views/analysis/ContactsTab", Lang::Contacts(), "contacts",
                          "contacts_filled"})
    , m_customerId(customer.id)
    , m_messaging(*this)
    , m_addItem("AddContact", {.icon = "add", .description = Lang::AddContact()}, [this] { OnAddContactClicked(); })
{
    ToolbarItems = {&m_addItem};
}

void ContactsTab::PhonePressedHandler(int row, int line)
{
    run(m_messaging.phoneCall(m_items.value(row).Contact.Phones.value(line)));
}

void ContactsTab::EmailPressedHandler(int row, int line)
{
    run(SendEmail(m_items.value(row).Contact.Emails.value(line)));
}

void ContactsTab::ContactEditHandler(int index)
{
    if (index >= 0 && index < m_items.size() && !m_items[index].isFromService())
        routes().openContact(m_customerId, m_items[index].Contact);
}

void ContactsTab::OnAddContactClicked()
{
    routes().openContact(m_customerId, std::nullopt);
}

QVariantList ContactsTab::itemValues() const
{
    return QVariant::fromValue(m_items).value<QVariantList>();
}

QCoro::Task<> ContactsTab::rebuild()
{
    const auto ticket = m_rebuilds.start();
    const auto links = co_await stores().contacts().GetCustomerContactList(m_customerId);
    const auto serviceRows = (co_await manager().GetCustContactList(m_customerId)).value;
    const auto linked = co_await linkedContacts(links);
    if (ticket.isStale())
        co_return;

    QList<ContactItem> items;
    for (const LocalContact &contact : linked)
        items.append({int(items.size()), contact});
    for (int position = 0; position < serviceRows.size(); ++position)
        items.append(
            {ContactItem::firstServiceIndex + int(items.size()), toLocalContact(serviceRows[position], position)});

    // Most returns to the page change nothing, and the list then keeps its place and its focus.
    if (m_isLoaded && items == m_items)
        co_return;
    m_items = items;
    m_isLoaded = true;
    emit itemsChanged();
}

QCoro::Task<QList<LocalContact>> ContactsTab::linkedContacts(QList<CustomerContact> links) const
{
    if (!platform().contacts || links.isEmpty())
        co_return {};
    QList<int> ids;
    QStringList uids;
    for (const CustomerContact &link : links) {
        ids.append(link.Id);
        uids.append(link.UniqueContactID);
    }
    co_return co_await platform().contacts->GetContactsWithIDs(ids, uids);
}

QCoro::Task<> ContactsTab::SendEmail(const QString &email)
{
    return m_messaging.sendEmail(email, Lang::EmailContact(), Lang::SendEmailQuestion() + ' ' + email + '?');
}

} // namespace zavo
