#pragma once

#include "app/platform/IContactsManager.h"
#include "desktop/addressbook/CardIndex.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace zavo {

/// The address book in a folder of vCard files (*.vcf, *.vcard), which other programs may change at any time.
/// A missing folder is an empty book; the first new contact creates it.
class VCardAddressBook : public IContactsManager
{
public:
    explicit VCardAddressBook(QString folder);

    /// Sorted by display name.
    QList<LocalContact> GetAllContacts() override;
    QList<LocalContact> GetContactsWithIDs(const QList<int> &ids, const QStringList &uids) override;
    std::optional<LocalContact> CreateContact(const LocalContact &contact) override;
    void UpdateContact(const LocalContact &contact) override;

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
