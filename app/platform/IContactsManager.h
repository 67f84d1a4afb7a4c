#pragma once

#include "app/platform/LocalContact.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace zavo {

/// The device's address book. The two reads throw Error when there is a book but it cannot be opened.
class IContactsManager
{
public:
    virtual ~IContactsManager() = default;

    virtual QList<LocalContact> GetAllContacts() = 0;

    /// The contacts of stored links, given as parallel lists, in that order and each with its link's key as `ID`.
    /// A link whose contact is gone is left out.
    virtual QList<LocalContact> GetContactsWithIDs(const QList<int> &ids, const QStringList &uids) = 0;

    /// The contact as stored, with its new `UID`; none when it could not be created.
    virtual std::optional<LocalContact> CreateContact(const LocalContact &contact) = 0;

    /// Stores the names, phones and e-mails of the contact with that `UID`. Throws Error when it could not.
    virtual void UpdateContact(const LocalContact &contact) = 0;
};

} // namespace zavo
