/*
 * Declares the page's model for QML: handlers for the buttons, the search and the list, and the
 * state the view binds to. Handlers that change something start a coroutine through runSave(), and
 * those coroutines share one lock, so only one change runs at a time.
 */
#pragma once

#include "app/Views/contacts/EditingForm.h"
#include "app/models/NameSearchModel.h"
#include "app/shell/Busy.h"
#include "app/shell/Page.h"

#include <optional>

namespace zavo {

class IContactsManager;

/// Edits a device contact of a customer. Without one, it links a contact of the address book or creates one.
class ContactPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ContactPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(bool isEditing READ IsEditing CONSTANT)
    Q_PROPERTY(bool showsForm MEMBER m_showsForm NOTIFY sectionChanged)
    Q_PROPERTY(zavo::EditingForm *form READ form CONSTANT)
    Q_PROPERTY(zavo::NameSearchModel *shownContacts READ shownContacts CONSTANT)
    Q_PROPERTY(zavo::Busy *reading READ reading CONSTANT)

public:
    // A contact makes this an editing page for its whole life.
    ContactPage(const PageContext &context, QString customerId, std::optional<LocalContact> contact);

    bool IsEditing() const { return EditingContact.has_value(); }

    void OnAppearing() override;

    Q_INVOKABLE void HandlerOfCreateNewOneButton() { showForm(true); }
    Q_INVOKABLE void HandlerOfAddExistingButton();
    Q_INVOKABLE void HandlerOfCharButton(const QString &letter) { filteredContacts.showLetter(letter); }
    Q_INVOKABLE void FilterContacts(const QString &query) { filteredContacts.search(query); }
    // The row counts within the filtered list, so it is first turned into a position in contacts.
    // The contact is copied into the coroutine, so a new reading of the address book cannot change
    // it midway.
    Q_INVOKABLE void HandlerOfTapItem(int row) { runSave(link(contacts[filteredContacts.positionOf(row)])); }
    Q_INVOKABLE void SaveButtonHandler() { runSave(save()); }
    Q_INVOKABLE void RemoveButtonHandler() { runSave(remove()); }

signals:
    void sectionChanged();

private:
    EditingForm *form() { return &m_form; }
    NameSearchModel *shownContacts() { return &filteredContacts; }
    Busy *reading() { return &m_reading; }
    void showForm(bool shown);
    IContactsManager &addressBook() const;

    QCoro::Task<> GetAllContacts();
    QCoro::Task<> link(LocalContact contact);
    QCoro::Task<> save();
    QCoro::Task<> remove();
    QCoro::Task<> CreateContact(LocalContact contact);
    QCoro::Task<> UpdateContact(LocalContact contact, QString uid);
    QCoro::Task<> SaveContact(LocalContact contact);
    QCoro::Task<> DeleteContact(CustomerContact link);

    QString CustomerID;
    // Must stay declared before m_form and m_showsForm, which are initialised from it.
    std::optional<LocalContact> EditingContact;
    EditingForm m_form;
    // In step with filteredContacts: both are replaced together, with no wait in between.
    QList<LocalContact> contacts;
    NameSearchModel filteredContacts;
    bool m_showsForm;
    /// What the form has created. If linking it fails, the next save must not create a twin.
    std::optional<LocalContact> m_created;
    // Held by link(), save() and remove(). A tap while it is taken does nothing.
    Busy m_changing;
    // Held while the address book is read, for the view to show.
    Busy m_reading;
};

} // namespace zavo
