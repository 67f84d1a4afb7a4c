#include "desktop/addressbook/CardIndex.h"

#include <QUuid>

#include <algorithm>
#include <utility>

namespace zavo {
namespace {

/// Stored links hold these digests: what goes into one must never change.
QString digest(const QString &text, int occurrence)
{
    static constexpr QUuid space(0x6f1d3c52, 0x8a47, 0x4e0b, 0x9c, 0x35, 0x71, 0xd2, 0x0e, 0xb8, 0x54, 0xa9);
    return QUuid::createUuidV5(space, text + '\n' + QString::number(occurrence)).toString(QUuid::WithoutBraces);
}

} // namespace

CardIndex::CardIndex(QList<CardEntry> entries)
    : m_entries(std::move(entries))
    , m_identifiers(m_entries.size())
{
    QHash<QString, QList<qsizetype>> holders;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        holders[m_entries.at(i).contact.UID] += i;
    const QList<qsizetype> withoutUid = holders.take(QString());

    for (auto it = holders.cbegin(); it != holders.cend(); ++it)
        identifyByUid(it.key(), it.value());
    QHash<QString, int> twins;
    for (const qsizetype entry : withoutUid)
        identifyByContent(entry, twins);
}

QList<LocalContact> CardIndex::contacts() const
{
    QList<LocalContact> contacts;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        contacts += m_entries[i].contact;
        contacts.last().UID = m_identifiers[i];
    }
    return contacts;
}

const CardEntry *CardIndex::find(const QString &identifier) const
{
    const qsizetype entry = m_byIdentifier.value(identifier, -1);
    return entry < 0 ? nullptr : &m_entries[entry];
}

void CardIndex::identifyByUid(const QString &uid, const QList<qsizetype> &holders)
{
    // The long form always resolves, so that a link outlives the duplicate that called for it.
    QHash<QString, int> inFile;
    for (const qsizetype entry : holders) {
        const QString &fileName = m_entries.at(entry).fileName;
        const QString longForm = uid + '#' + digest(fileName, inFile[fileName]++);
        m_byIdentifier[longForm] = entry;
        m_identifiers[entry] = holders.size() == 1 ? uid : longForm;
    }

    // A link may be older than the duplicate. It stays with the file that is named after the UID, or with the first
    // copy of one person. Between different people it would be a guess.
    const QString firstName = m_entries.at(holders.first()).contact.DisplayName();
    const auto isOwnFile = [&](qsizetype entry) { return m_entries.at(entry).fileName == uid + ".vcf"; };
    const auto isCopy = [&](qsizetype entry) { return m_entries.at(entry).contact.DisplayName() == firstName; };
    if (const auto own = std::find_if(holders.begin(), holders.end(), isOwnFile); own != holders.end())
        m_byIdentifier[uid] = *own;
    else
        m_byIdentifier[uid] = std::all_of(holders.begin(), holders.end(), isCopy) ? holders.first() : -1;
}

void CardIndex::identifyByContent(qsizetype entry, QHash<QString, int> &twins)
{
    const LocalContact &contact = m_entries.at(entry).contact;
    const QString content =
        QStringList{contact.GivenName,         contact.FamilyName,        contact.MiddleName,
                    contact.Phones.join('\t'), contact.Emails.join('\t'), m_entries.at(entry).organisation}
            .join('\n');
    // An edited twin holds its digest as its UID. Passing over that one leaves the others with theirs.
    QString identifier;
    do {
        identifier = "urn:uuid:" + digest(content, twins[content]++);
    } while (m_byIdentifier.contains(identifier));
    m_byIdentifier[identifier] = entry;
    m_identifiers[entry] = identifier;
}

} // namespace zavo
