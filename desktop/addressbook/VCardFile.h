#pragma once

#include "desktop/addressbook/VCard.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QStringConverter>

#include <optional>

namespace zavo {

/// The cards of one file. As long as no card is changed, `bytes` returns exactly what `parse` was given.
class VCardFile
{
public:
    /// None when a card is cut short or the UTF-16 is broken. Takes any bytes and touches no disk.
    static std::optional<VCardFile> parse(const QByteArray &bytes);

    const QList<VCard> &cards() const { return m_cards; }
    VCard &card(qsizetype index) { return m_cards[index]; }
    QByteArray bytes() const;

private:
    VCardFile() = default;
    bool readCards(const QByteArray &bytes);

    QList<VCard> m_cards;
    QByteArrayList m_gaps{QByteArray()}; ///< What stands before each card, and after the last.
    std::optional<QStringConverter::Encoding> m_utf16;
};

} // namespace zavo
