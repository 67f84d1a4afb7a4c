#pragma once

#include "app/platform/LocalContact.h"
#include "desktop/addressbook/CardIndex.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zavo {

/// The address book in a folder of vCard files (*.vcf, *.vcard), which other programs may change at any time.
/// A missing folder is an empty book; the first new contact creates it. It does what IContactsManager describes, and
/// waits for the disk: AddressBookWorker gives it a thread of its own.
class VCardAddressBook
{
public:
    explicit VCardAddressBook(QString folder);

    /// Sorted by display name.
    QList<LocalContact> GetAllContacts();
    QList<LocalContact> GetContactsWithIDs(const QList<int> &ids, const QStringList &uids);
    std::optional<LocalContact> CreateContact(const LocalContact &contact);
    void UpdateContact(const LocalContact &contact);

private:
    struct Stamp
    {
        qint64 size = -1;
        QDateTime modified;
        QDateTime metadataChanged; ///< Synchronising tools put the modification time back.

        bool operator==(const Stamp &) const = default;
    };

    struct KnownFile
    {
        Stamp stamp;
        QList<CardEntry> entries;
    };

    /// Reads only the files that changed since the last call.
    CardIndex scan();

    QString m_folder;
    QHash<QString, KnownFile> m_known;
};

} // namespace zavo
