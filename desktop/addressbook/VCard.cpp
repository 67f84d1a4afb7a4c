#include "desktop/addressbook/VCard.h"

#include "desktop/addressbook/VCardText.h"

#include <algorithm>
#include <utility>

namespace zavo {
namespace {

/// The components of the N property.
enum NamePart { Family, Given, Middle, Prefix, Suffix, NamePartCount };

QStringList singleLines(QStringList texts)
{
    for (QString &text : texts)
        text = vcard::singleLine(text);
    return texts;
}

QStringList withoutEmpty(QStringList texts)
{
    texts.removeAll(QString());
    return texts;
}

QStringList nameParts(const QString &value)
{
    QStringList parts = vcard::components(value);
    parts.resize(qMax(parts.size(), qsizetype(NamePartCount)));
    return parts;
}

} // namespace

VCard::VCard()
    : m_lines(VCardLine::split("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\nFN:\r\nEND:VCARD\r\n"))
{
}

VCard::VCard(QList<VCardLine> lines, VCardDialect dialect)
    : m_lines(std::move(lines))
    , m_dialect(std::move(dialect))
{
    if (const QByteArray &begin = m_lines.first().bytes; !begin.endsWith("\r\n"))
        m_dialect.lineEnd = begin.right(1);
    m_dialect.version21 = text(value("VERSION")) == "2.1";
}

LocalContact VCard::contact() const
{
    const QStringList parts = names();
    return {.UID = text(value("UID")),
            .GivenName = parts[Given],
            .FamilyName = parts[Family],
            .MiddleName = parts[Middle],
            .Phones = entries("TEL"),
            .Emails = entries("EMAIL")};
}

QString VCard::organisation() const
{
    return text(vcard::components(value("ORG")).first());
}

bool VCard::isGroup() const
{
    return text(value("KIND")).toLower() == "group" || text(value("X-ADDRESSBOOKSERVER-KIND")).toLower() == "group";
}

QByteArray VCard::bytes() const
{
    return VCardLine::join(m_lines, m_dialect);
}

void VCard::setContact(const LocalContact &contact)
{
    setNames(singleLines({contact.FamilyName, contact.GivenName, contact.MiddleName}));
    setEntries("TEL", withoutEmpty(singleLines(contact.Phones)));
    setEntries("EMAIL", withoutEmpty(singleLines(contact.Emails)));
}

void VCard::setUid(const QString &uid)
{
    setValue("UID", vcard::escape(vcard::singleLine(uid), m_dialect.version21));
}

qsizetype VCard::indexOf(const QByteArray &name) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].name == name)
            return i;
    }
    return -1;
}

QString VCard::value(const QByteArray &name) const
{
    const qsizetype index = indexOf(name);
    return index < 0 ? QString() : m_lines[index].value(m_dialect);
}

QString VCard::text(const QString &value) const
{
    return vcard::singleLine(vcard::unescape(value, m_dialect.version21));
}

/// The number or address of a TEL or EMAIL line, which may hold it as a URI.
QString VCard::entry(const VCardLine &line) const
{
    const QString entry = text(line.value(m_dialect));
    const QLatin1String scheme(line.name == "TEL" ? "tel:" : "mailto:");
    return entry.startsWith(scheme, Qt::CaseInsensitive) ? entry.mid(scheme.size()).trimmed() : entry;
}

QStringList VCard::entries(const QByteArray &name) const
{
    QStringList entries;
    for (const VCardLine &line : m_lines) {
        if (line.name == name)
            entries.append(entry(line));
    }
    return withoutEmpty(entries);
}

/// The family, given and middle names.
QStringList VCard::names() const
{
    const QStringList parts = nameParts(value("N"));
    QStringList names{text(parts[Family]), text(parts[Given]), text(parts[Middle])};
    if (!withoutEmpty(names).isEmpty())
        return names;

    QString whole = text(value("FN"));
    if (whole.isEmpty())
        whole = organisation();
    // Split like this the name is shown as it was written, and the editor has the two names that it requires.
    const qsizetype space = whole.lastIndexOf(' ');
    if (space < 0)
        return {QString(), whole, QString()};
    return {whole.mid(space + 1), whole.left(space).trimmed(), QString()};
}

void VCard::setValue(const QByteArray &name, const QString &value)
{
    if (indexOf(name) < 0)
        m_lines.insert(m_lines.size() - 1, VCardLine{.name = name});
    VCardLine &line = m_lines[indexOf(name)];
    line = line.withValue(value, m_dialect);
}

void VCard::setNames(const QStringList &wanted)
{
    if (wanted == names())
        return;

    QStringList parts = nameParts(value("N"));
    for (const NamePart part : {Family, Given, Middle}) {
        if (text(parts[part]) != wanted[part])
            parts[part] = vcard::escape(wanted[part], m_dialect.version21);
    }
    // A quoted-printable part that stays may have held a line break.
    setValue("N", vcard::singleLine(parts.join(';')));

    const QStringList spoken{text(parts[Prefix]), wanted[Given], wanted[Middle], wanted[Family], text(parts[Suffix])};
    setValue("FN", vcard::escape(withoutEmpty(spoken).join(' '), m_dialect.version21));
}

// The entries are written in the order wanted: on reaching a line whose entry stays, all up to that entry, and the
// rest at the end of the card. One that stays keeps its line, labels and all. Setting TEL to 333, 444 and 111:
//     line                    position in wanted   in the second pass
//     TEL;TYPE=HOME:111        2                   writes 333 (its old line), 444 (a new one), 111 (this line)
//     item1.TEL:222           -1                   is left out, and its group item1 is vacated
//     item1.X-ABLABEL:Boat    -1                   stays, then goes as the vacated group's lone label
//     EMAIL:a@x               -1                   stays
//     TEL:333                  0                   is left out, as it was written already
// gives TEL:333, TEL:444, TEL;TYPE=HOME:111, EMAIL:a@x.
void VCard::setEntries(const QByteArray &name, const QStringList &wanted)
{
    // An entry that stays keeps its line, and with it its labels.
    QList<VCardLine> replacements;
    for (const QString &added : wanted)
        replacements += VCardLine{.name = name}.withValue(vcard::escape(added, m_dialect.version21), m_dialect);
    QStringList unmatched = wanted;
    QList<qsizetype> positions; // For each line, where its entry is in `wanted`.
    for (const VCardLine &line : std::as_const(m_lines)) {
        const QString present = line.name == name ? entry(line) : QString();
        positions += present.isEmpty() ? -1 : unmatched.indexOf(present);
        if (positions.last() >= 0) {
            replacements[positions.last()] = line;
            unmatched[positions.last()].clear();
        }
    }

    QList<VCardLine> lines;
    QByteArrayList vacatedGroups;
    qsizetype written = 0;
    for (qsizetype i = 0; i < m_lines.size() - 1; ++i) {
        const VCardLine &line = m_lines.at(i);
        if (line.name != name || entry(line).isEmpty())
            lines += line;
        else if (positions[i] < 0 && !line.group.isEmpty())
            vacatedGroups += line.group;
        while (written <= positions[i])
            lines += replacements[written++];
    }
    m_lines = lines << replacements.mid(written) << m_lines.last();

    for (const QByteArray &group : std::as_const(vacatedGroups))
        dropLoneLabel(group);
}

/// A custom label is a property of its own in the group of what it labels.
void VCard::dropLoneLabel(const QByteArray &group)
{
    const auto inGroup = [&](const VCardLine &line) { return line.group.compare(group, Qt::CaseInsensitive) == 0; };
    const auto isLabelled = [&](const VCardLine &line) { return inGroup(line) && line.name != "X-ABLABEL"; };
    if (std::none_of(m_lines.cbegin(), m_lines.cend(), isLabelled))
        m_lines.removeIf(inGroup);
}

} // namespace zavo
