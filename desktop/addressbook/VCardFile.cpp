/*
 * Cuts the bytes of a file into cards and the gaps around them, and joins them again in the same
 * order. Cards work on UTF-8, so UTF-16 is converted on the way in and back on the way out. There
 * is one gap more than there are cards: two cards stand as gap, card, gap, card, gap.
 */
#include "desktop/addressbook/VCardFile.h"

#include "desktop/addressbook/VCardText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

namespace zavo {
namespace {

std::optional<QStringConverter::Encoding> utf16Of(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    // Without a byte-order mark the zero half of the first letter tells.
    if (bytes.startsWith("\xFF\xFE") || bytes[1] == 0)
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF") || bytes[0] == 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

/// A byte-order mark is carried over like any other character.
QByteArray transcode(const QByteArray &bytes, QStringConverter::Encoding from, QStringConverter::Encoding to)
{
    const QString text = QStringDecoder(from, QStringConverter::Flag::ConvertInitialBom).decode(bytes);
    return QStringEncoder(to).encode(text);
}

bool isMarker(const VCardLine &line, const char *name)
{
    return line.name == name && vcard::singleLine(line.value({})).toUpper() == "VCARD";
}

} // namespace

std::optional<VCardFile> VCardFile::parse(const QByteArray &bytes)
{
    VCardFile file;
    // Must be set before readCards, which passes it on in the dialect of each card.
    file.m_utf16 = utf16Of(bytes);
    if (!file.readCards(file.m_utf16 ? transcode(bytes, *file.m_utf16, QStringConverter::Utf8) : bytes))
        return std::nullopt;
    // Broken UTF-16, such as half a surrogate pair, does not survive the way there and back, and
    // saving would alter it.
    if (file.m_utf16 && file.bytes() != bytes)
        return std::nullopt;
    return file;
}

QByteArray VCardFile::bytes() const
{
    QByteArray bytes = m_gaps.first();
    for (qsizetype i = 0; i < m_cards.size(); ++i)
        bytes += m_cards[i].bytes() + m_gaps[i + 1];
    return m_utf16 ? transcode(bytes, QStringConverter::Utf8, *m_utf16) : bytes;
}

bool VCardFile::readCards(const QByteArray &bytes)
{
    const VCardDialect dialect{.legacyFile = !vcard::isUtf8(bytes), .transcoded = m_utf16.has_value()};
    QList<VCardLine> card;
    QByteArray previousName;
    int depth = 0;
    for (const VCardLine &line : VCardLine::split(bytes)) {
        if (isMarker(line, "BEGIN")) {
            // Version 2.1 nests the card of a person's agent. Anywhere else the open card has lost its end.
            if (depth > 0 && previousName != "AGENT")
                return false;
            ++depth;
        }
        // Lines without a name are passed over, so a blank line between AGENT and BEGIN does not
        // hide the nesting.
        if (!line.name.isEmpty())
            previousName = line.name;

        // Lines of a nested card keep their bytes but get no name, or the agent's TEL would count
        // as the person's.
        if (depth == 0)
            m_gaps.last() += line.bytes;
        else if (depth == 1)
            card += line;
        else
            card += VCardLine{.bytes = line.bytes};

        // The END line is already in the card by now. One that stands outside a card stays in the
        // gap and leaves the depth at 0.
        if (depth > 0 && isMarker(line, "END") && --depth == 0) {
            m_cards += VCard(std::exchange(card, {}), dialect);
            m_gaps += QByteArray();
        }
    }
    return depth == 0;
}

} // namespace zavo
