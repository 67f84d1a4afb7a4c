/*
 * Presents a folder of vCard files as one address book and writes an edit back to the file it came
 * from. Lookups and updates work on a scan, which takes unchanged files from the cache, reads the
 * others and builds a new CardIndex over all the cards. An update then reads its file once more
 * and goes on only if the entries still match the scan. Creating a contact needs no scan: it
 * writes a file of its own, which the next scan finds.
 */
#include "desktop/addressbook/VCardAddressBook.h"

#include "desktop/addressbook/VCardFile.h"
#include "desktop/files/ReplaceFile.h"
#include "service/Resources/Lang.h"
#include "service/transport/Failure.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zavo {
namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

/// Room for an export of 200,000 full cards, and small enough to read at once.
constexpr qint64 largestFile = 64 * 1024 * 1024;

/// Only a regular file of a sane size: a link to a device would be read until memory runs out, and a FIFO would
/// block open() until another program writes to it.
std::optional<VCardFile> readFile(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    QFile file;
    // Once this succeeds, the QFile closes the descriptor on every return below.
    if (!file.open(handle, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    // Checking the open descriptor and not the path makes sure that the answer is about the very
    // file that is read.
    struct stat status = {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > largestFile)
        return std::nullopt;
    // The file may grow meanwhile.
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFile::NoError || bytes.size() > largestFile)
        return std::nullopt;
    return VCardFile::parse(bytes);
}

std::optional<Failure> writeFile(const QString &path, const QByteArray &bytes)
{
    if (const auto problem = replaceFile(path, bytes, ownerOnly))
        return Failure{Lang::NotSaved().arg(QDir::toNativeSeparators(path), *problem)};
    return std::nullopt;
}

bool ensureFolder(const QString &folder)
{
    const QFileInfo info(QDir(folder).absolutePath());
    // Only the last folder gets the owner-only permissions: missing parents get the default ones,
    // and a folder that exists keeps its own.
    return info.isDir() || (QDir().mkpath(info.path()) && QDir().mkdir(info.filePath(), ownerOnly | QFile::ExeOwner));
}

QList<CardEntry> entriesOf(const VCardFile &file, const QString &fileName)
{
    QList<CardEntry> entries;
    // The position counts groups too, because UpdateContact hands it to VCardFile::card: a person
    // who follows one group has position 1.
    for (qsizetype i = 0; i < file.cards().size(); ++i) {
        if (const VCard &card = file.cards()[i]; !card.isGroup())
            entries += CardEntry{fileName, i, card.contact(), card.organisation()};
    }
    return entries;
}

} // namespace

VCardAddressBook::VCardAddressBook(QString folder)
    : m_folder(std::move(folder))
{
}

QList<LocalContact> VCardAddressBook::GetAllContacts()
{
    std::multimap<QString, LocalContact, QCollator> byName;
    for (const LocalContact &contact : scan().contacts())
        byName.emplace(contact.DisplayName().toCaseFolded(), contact);

    QList<LocalContact> contacts;
    for (const auto &[name, contact] : byName)
        contacts += contact;
    return contacts;
}

QList<LocalContact> VCardAddressBook::GetContactsWithIDs(const QList<int> &ids, const QStringList &uids)
{
    if (uids.isEmpty())
        return {};

    const CardIndex index = scan();
    QList<LocalContact> contacts;
    for (qsizetype i = 0; i < qMin(ids.size(), uids.size()); ++i) {
        if (const CardEntry *entry = index.find(uids[i])) {
            contacts += entry->contact;
            contacts.last().ID = ids[i];
            // The caller gets back the identifier it asked with, as the card's own UID may be
            // empty or shared.
            contacts.last().UID = uids[i];
        }
    }
    return contacts;
}

std::optional<LocalContact> VCardAddressBook::CreateContact(const LocalContact &contact)
{
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    VCard card;
    card.setUid(uid);
    card.setContact(contact);
    if (!ensureFolder(m_folder))
        return std::nullopt;
    // CardIndex leaves a shared UID with the file that is named after it, so a copy of this card
    // in another file does not take over its links.
    const auto failure = writeFile(QDir(m_folder).filePath(uid + ".vcf"), card.bytes());
    return failure ? std::nullopt : std::optional(card.contact());
}

void VCardAddressBook::UpdateContact(const LocalContact &contact)
{
    const CardIndex index = scan();
    const CardEntry *entry = index.find(contact.UID);
    if (!entry)
        throw Error(Lang::ContactGone());

    const QString path = QDir(m_folder).filePath(entry->fileName);
    // Taken out of the cache, the file is read again by the next scan, even if its stamp looks the
    // same after the write.
    const KnownFile known = m_known.take(entry->fileName);
    auto file = readFile(path);
    // Equal entries also mean that the position still leads to the card that was found. A change
    // to a property that no CardEntry holds does not stop the edit, and is kept, as the edit goes
    // into the bytes just read.
    if (!file || entriesOf(*file, entry->fileName) != known.entries)
        throw Error(Lang::BookChangedElsewhere());

    VCard &card = file->card(entry->position);
    const QByteArray before = card.bytes();
    card.setContact(contact);
    // This comes before a UID is added, so saving an unchanged contact leaves the file alone.
    if (card.bytes() == before)
        return;
    // The identifier came from the content that has just changed.
    if (entry->contact.UID.isEmpty())
        card.setUid(contact.UID);
    if (const auto failure = writeFile(path, file->bytes()))
        throw Error(failure->message);
}

CardIndex VCardAddressBook::scan()
{
    const QDir folder(m_folder);
    if (folder.exists() && !folder.isReadable())
        throw Error(Lang::BookUnreadable().arg(QDir::toNativeSeparators(m_folder)));

    QHash<QString, KnownFile> found;
    QList<CardEntry> entries;
    // Sorting by name gives CardIndex the steady order by which it tells identical cards apart.
    for (const QFileInfo &info : folder.entryInfoList({"*.vcf", "*.vcard"}, QDir::Files, QDir::Name)) {
        const QString name = info.fileName();
        const Stamp stamp{info.size(), info.lastModified(), info.metadataChangeTime()};
        KnownFile known = m_known.value(name);
        // A file that is not in the cache has the default stamp, whose size of -1 matches no file.
        if (known.stamp != stamp) {
            const auto file = readFile(info.filePath());
            if (!file)
                continue;
            known = {stamp, entriesOf(*file, name)};
        }
        entries += known.entries;
        found.insert(name, known);
    }
    m_known = std::move(found);
    return CardIndex(std::move(entries));
}

} // namespace zavo
