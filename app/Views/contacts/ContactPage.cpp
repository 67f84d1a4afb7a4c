/*
 * Runs the contact page in two modes. With a contact to edit, the form updates it on the device or
 * removes its link to the customer. Without one, the page lists the address book, and either a
 * tapped contact or one newly created from the form is linked to the customer. Linking goes
 * through SaveContact(), which stores the link and closes the page.
 */
#include "app/Views/contacts/ContactPage.h"

#include "app/models/RowText.h"
#include "app/platform/IContactsManager.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/stores/LocalStores.h"

namespace zavo {

ContactPage::ContactPage(const PageContext &context, QString customerId, std::optional<LocalContact> contact)
    : Page(context, "Views/contacts/ContactPage")
    , CustomerID(std::move(customerId))
    , EditingContact(std::move(contact))
    , m_form(EditingContact.value_or(LocalContact()))
    , m_showsForm(IsEditing())
{
    useSessionLanguage();
    setTitle(IsEditing() ? Lang::Edit() + ' ' + rowText(EditingContact->DisplayName()) : Lang::AddContact());
}

void ContactPage::OnAppearing()
{
    // Each return to the page starts again from the form when editing and from the list otherwise.
    showForm(IsEditing());
    if (!IsEditing())
        run(GetAllContacts());
}

void ContactPage::HandlerOfAddExistingButton()
{
    filteredContacts.showAll();
    showForm(false);
}

void ContactPage::showForm(bool shown)
{
    m_showsForm = shown;
    emit sectionChanged();
}

IContactsManager &ContactPage::addressBook() const
{
    // Not every platform has an address book. The exception ends the save that needed one, while
    // GetAllContacts() checks beforehand and leaves the list empty.
    if (!platform().contacts)
        throw Error(Lang::NoAddressBook());
    return *platform().contacts;
}

QCoro::Task<> ContactPage::GetAllContacts()
{
    if (!platform().contacts)
        co_return;
    const auto indicator = m_reading.hold();
    contacts = co_await addressBook().GetAllContacts();
    // The names keep the order of contacts, since a tapped row is traced back to its contact by
    // position.
    QList<ListedName> names;
    for (const LocalContact &contact : std::as_const(contacts)) {
        names.append({.text = contact.DisplayName(),
                      .terms = {contact.GivenName, contact.FamilyName, contact.MiddleName},
                      .textColour = "#111111"});
    }
    filteredContacts.setNames(std::move(names));
}

QCoro::Task<> ContactPage::link(LocalContact contact)
{
    if (const auto hold = m_changing.tryHold())
        co_await SaveContact(contact);
}

QCoro::Task<> ContactPage::save()
{
    const auto hold = m_changing.tryHold();
    if (!hold)
        co_return;
    if (!m_form.IsValid())
        co_return co_await dialogs().alert(Lang::Warning(), Lang::ContactInvalid(), Lang::OK());
    // The contact made by the form has no UID, so a new one and an edited one part ways here.
    if (!IsEditing())
        co_return co_await CreateContact(m_form.toContact());

    co_await UpdateContact(m_form.toContact(), EditingContact->UID);
    navigation().close(this);
}

QCoro::Task<> ContactPage::remove()
{
    const auto hold = m_changing.tryHold();
    // Expects a page that is editing, as EditingContact is read without a check. The hold lasts
    // through the question, so no other change can start behind the dialog.
    if (hold && co_await dialogs().confirm(Lang::Warning(), Lang::ContactDelete(), Lang::Continue_(), Lang::Cancel()))
        co_await DeleteContact(EditingContact->ToCustomerContact());
}

QCoro::Task<> ContactPage::CreateContact(LocalContact contact)
{
    // An earlier attempt has already put the contact on the device, so it is updated under its
    // UID.
    if (m_created)
        co_await UpdateContact(contact, m_created->UID);
    else
        m_created = co_await addressBook().CreateContact(contact);
    if (!m_created)
        throw Error(Lang::ContactNotCreated());
    co_await SaveContact(*m_created);
}

QCoro::Task<> ContactPage::UpdateContact(LocalContact contact, QString uid)
{
    contact.UID = uid;
    co_await addressBook().UpdateContact(contact);
}

QCoro::Task<> ContactPage::SaveContact(LocalContact contact)
{
    // Without a customer there is nothing to link to, and the page stays open.
    if (CustomerID.isEmpty())
        co_return;
    CustomerContact link = contact.ToCustomerContact();
    link.CustomerID = CustomerID;
    co_await stores().contacts().SaveContact(link);
    navigation().close(this);
}

QCoro::Task<> ContactPage::DeleteContact(CustomerContact link)
{
    // Only the stored link goes. The contact stays in the device's address book.
    co_await stores().contacts().DeleteContact(link);
    navigation().close(this);
}

} // namespace zavo
