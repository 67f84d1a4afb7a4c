#pragma once

#include "app/platform/LocalContact.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <optional>

namespace zavo {

/// The device's address book. The two reads throw Error when there is a book but it cannot be opened.
/// A large book takes a while to read, so the window does not wait for it.
class IContactsManager
{
public:
    virtual ~IContactsManager() = default;

    virtual QCoro::Task<QList<LocalContact>> GetAllContacts() = 0;

    /// The contacts of stored links, given as parallel lists, in that order and each with its link's key as `ID`.
    /// A link whose contact is gone is left out.
    virtual QCoro::Task<QList<LocalContact>> GetContactsWithIDs(QList<int> ids, QStringList uids) = 0;

    /// The contact as stored, with its new `UID`; none when it could not be created.
    virtual QCoro::Task<std::optional<LocalContact>> CreateContact(LocalContact contact) = 0;

    /// Stores the names, phones and e-mails of the contact with that `UID`. Throws Error when it could not.
    virtual QCoro::Task<> UpdateContact(LocalContact contact) = 0;
};

} // namespace zavo
