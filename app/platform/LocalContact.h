#pragma once

#include "service/records/CustomerContact.h"

#include <QString>
#include <QStringList>

namespace zavo {

/// One person of the device's address book.
struct LocalContact
{
    int ID = 0;  ///< The key of the stored link through which the contact was found; 0 when there is none.
    QString UID; ///< What the address book knows the contact by.
    QString GivenName;
    QString FamilyName;
    QString MiddleName;
    QStringList Phones;
    QStringList Emails;

    QString DisplayName() const
    {
        QStringList names{GivenName, FamilyName, MiddleName};
        names.removeAll(QString());
        return names.join(' ');
    }

    QString ToString() const
    {
        const auto listed = [](const QStringList &values) {
            return values.isEmpty() ? QString() : values.join(", ") + ", ";
        };
        return "\nUID: " + UID + "\nGiven Name: " + GivenName + "\nFamily Name: " + FamilyName
               + "\nMiddle Name: " + MiddleName + "\nPhones: " + listed(Phones) + "\nEmails: " + listed(Emails) + '\n';
    }

    /// A link to this contact. The caller fills in the customer.
    CustomerContact ToCustomerContact() const { return {.Id = ID, .UniqueContactID = UID}; }

    bool operator==(const LocalContact &) const = default;
};

} // namespace zavo
