/*
 * Fills the form from a contact, checks it, and turns it back into a contact without a UID.
 */
#include "app/Views/contacts/EditingForm.h"

namespace zavo {

EditingForm::EditingForm(const LocalContact &contact)
    : GivenName(contact.GivenName)
    , FamilyName(contact.FamilyName)
    , MiddleName(contact.MiddleName)
    , PhoneFields(contact.Phones)
    , EmailFields(contact.Emails)
{
}

bool EditingForm::IsValid() const
{
    // The middle name may be empty, and so may the lists, but a row left blank makes the form
    // invalid.
    const QStringList required = QStringList{GivenName, FamilyName} + Phones() + Emails();
    return !required.contains(QString());
}

LocalContact EditingForm::toContact() const
{
    return {
        .GivenName = GivenName,
        .FamilyName = FamilyName,
        .MiddleName = MiddleName,
        .Phones = Phones(),
        .Emails = Emails(),
    };
}

} // namespace zavo
