#pragma once

#include "app/platform/LocalContact.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zavo {

/// A person's card and where it is.
struct CardEntry
{
    QString fileName;
    qsizetype position = 0;
    LocalContact contact; ///< With the card's own UID, if it has one.
    QString organisation;

    bool operator==(const CardEntry &) const = default;
};

/// Gives every card of a book an identifier of its own, from nothing but the cards, so that it survives a restart.
///  - A card's UID, when no other card has it.
///  - The UID and a digest of the file's name, when several cards share it.
///  - A digest of who the card describes, when it has no UID. An edit must store that in the card as its UID.
class CardIndex
{
public:
    /// The order of the entries must not change from run to run.
    explicit CardIndex(QList<CardEntry> entries);

    /// Each with its identifier as `UID`.
    QList<LocalContact> contacts() const;
    /// Null when the identifier names no card, or no card for certain.
    const CardEntry *find(const QString &identifier) const;

private:
    void identifyByUid(const QString &uid, const QList<qsizetype> &holders);
    void identifyByContent(qsizetype entry, QHash<QString, int> &twins);

    QList<CardEntry> m_entries;
    QStringList m_identifiers;
    QHash<QString, qsizetype> m_byIdentifier;
};

} // namespace zavo
