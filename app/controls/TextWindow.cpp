#include "app/controls/TextWindow.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>

namespace zavo {

/// A window edge must not split a character, nor part a mark from the letter that it sits on.
static qsizetype edgeAt(const QString &text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0 || position == text.size())
        return position;
    constexpr qsizetype around = 64;
    const qsizetype from = std::max<qsizetype>(position - around, 0);
    const QStringView near = QStringView(text).sliced(from, std::min<qsizetype>(text.size() - from, 2 * around));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, near.data(), int(near.size()));
    finder.setPosition(int(position - from));
    if (finder.isAtBoundary())
        return position;
    const qsizetype before = finder.toPreviousBoundary();
    return before > 0 ? from + before : position;
}

/// A window that ends where a line does, before its line end, ends its last line as the whole text does.
static qsizetype lineEndAfter(const QString &text, qsizetype position)
{
    const qsizetype to = std::min<qsizetype>(position + TextWindow::lineReach, text.size());
    const qsizetype lineEnd = QStringView(text).sliced(position, to - position).indexOf(u'\n');
    return lineEnd >= 0 ? position + lineEnd : (to == text.size() ? to : position);
}

/// How many characters two texts of a length share from where they start, or from their ends back. Compared a block at
/// a time first: each key in a long text compares all of it.
static qsizetype sharedRun(const QChar *one, const QChar *other, qsizetype length, bool backwards)
{
    constexpr qsizetype block = 512;
    const auto at = [&](const QChar *text, qsizetype place) { return backwards ? text - place - 1 : text + place; };
    qsizetype shared = 0;
    while (shared + block <= length
           && std::memcmp(backwards ? at(one, shared + block - 1) : at(one, shared),
                          backwards ? at(other, shared + block - 1) : at(other, shared), block * sizeof(QChar))
                  == 0)
        shared += block;
    while (shared < length && *at(one, shared) == *at(other, shared))
        ++shared;
    return shared;
}

TextChange changeBetween(QStringView before, QStringView after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    const qsizetype head = sharedRun(before.data(), after.data(), shorter, false);
    const qsizetype tail = sharedRun(before.data() + before.size(), after.data() + after.size(), shorter - head, true);
    return {head, before.sliced(head, before.size() - head - tail).toString(),
            after.sliced(head, after.size() - head - tail).toString()};
}

TextChange placedAt(const TextChange &shortest, QStringView before, QStringView after, qsizetype start, qsizetype end,
                    bool forwards)
{
    // Both texts are the same before the shortest change and after it, so a change elsewhere that makes the same text
    // need only be checked between the two.
    const qsizetype grows = after.size() - before.size();
    const qsizetype sameFrom = shortest.at + shortest.removed.size();
    const auto makesTheSame = [&](qsizetype at, qsizetype removed) {
        const qsizetype inserted = removed + grows;
        if (at < 0 || inserted < 0 || at + removed > before.size() || at + inserted > after.size())
            return false;
        const bool head =
            at <= shortest.at
            || before.sliced(shortest.at, at - shortest.at) == after.sliced(shortest.at, at - shortest.at);
        const bool tail = at + removed >= sameFrom
                          || before.sliced(at + removed, sameFrom - at - removed)
                                 == after.sliced(at + inserted, sameFrom - at - removed);
        return head && tail;
    };
    const auto placed = [&](qsizetype at, qsizetype removed) {
        return TextChange{at, before.sliced(at, removed).toString(), after.sliced(at, removed + grows).toString()};
    };
    if (makesTheSame(start, end - start))
        return placed(start, end - start);
    const qsizetype from = forwards ? start : start + grows;
    if (start == end && grows < 0 && makesTheSame(from, -grows))
        return placed(from, -grows);
    return shortest;
}

QString asAreaReadsIt(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &character : text) {
        switch (character.unicode()) {
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xFDD0: // the start and the end of a frame, in a text document
        case 0xFDD1:
            character = u'\n';
            break;
        case QChar::Nbsp:
            character = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

/// What Qt's editors take as parting the words that a double click selects: a space or one of these marks.
static bool partsWords(QChar character)
{
    return character.isSpace() || QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(character);
}

qsizetype wordEndFrom(const QString &text, qsizetype place, bool forwards)
{
    if (forwards) {
        while (place < text.size() && !partsWords(text[place]))
            ++place;
    } else {
        while (place > 0 && !partsWords(text[place - 1]))
            --place;
    }
    return place;
}

qsizetype wordMoveFrom(const QString &text, qsizetype place, bool forwards)
{
    const auto marks = [](QChar character) { return partsWords(character) && !character.isSpace(); };
    if (forwards) {
        const qsizetype lineEnd = text.indexOf(u'\n', place);
        const qsizetype end = lineEnd < 0 ? text.size() : lineEnd;
        if (place >= end)
            return std::min(place + 1, text.size());
        if (marks(text[place])) {
            while (place < end && marks(text[place]))
                ++place;
        } else {
            while (place < end && !partsWords(text[place]))
                ++place;
        }
        while (place < end && text[place].isSpace())
            ++place;
        return place;
    }
    const qsizetype start = place > 0 ? text.lastIndexOf(u'\n', place - 1) + 1 : 0;
    if (place <= start)
        return std::max<qsizetype>(place - 1, 0);
    while (place > start && text[place - 1].isSpace())
        --place;
    if (place > start && marks(text[place - 1])) {
        while (place > start && marks(text[place - 1]))
            --place;
    } else {
        while (place > start && !partsWords(text[place - 1]))
            --place;
    }
    return place;
}

Qt::LayoutDirection directionOf(QStringView text)
{
    for (const QChar unit : text) {
        if (unit.isNull())
            break;
        switch (unit.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LayoutDirectionAuto;
}

/// A window that starts where a line does lays out its lines as the whole text does.
qsizetype TextWindow::lineStartBefore(qsizetype position) const
{
    const QStringView text(m_text);
    const qsizetype from = std::max<qsizetype>(position - lineReach, 0);
    const qsizetype lineEnd = text.sliced(from, position - from).lastIndexOf(u'\n');
    if (lineEnd >= 0 || from == 0)
        return lineEnd >= 0 ? from + lineEnd + 1 : 0;
    if (!m_lineStart)
        return position;
    // The lines before the one that holds the place break as they do whatever follows a line past it.
    const qsizetype paragraph = text.first(from).lastIndexOf(u'\n') + 1;
    const qsizetype paragraphEnd = text.indexOf(u'\n', position);
    const qsizetype to = std::min(paragraphEnd < 0 ? text.size() : paragraphEnd, position + lineReach);
    return paragraph + m_lineStart(text.sliced(paragraph, to - paragraph), position - paragraph);
}

int TextWindow::inWindow(qsizetype place) const
{
    return int(std::clamp<qsizetype>(place, m_start, end()) - m_start);
}

bool TextWindow::reset(const QString &text)
{
    if (text == m_text)
        return false;
    setText(text);
    centreOn(0);
    return true;
}

void TextWindow::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

TextChange TextWindow::edit(const QString &piece)
{
    TextChange change = changeBetween(m_piece, piece);
    change.at += m_start;
    m_piece = piece;
    QString text;
    text.reserve(m_text.size() - change.removed.size() + change.inserted.size());
    text.append(QStringView(m_text).first(change.at)).append(change.inserted);
    text.append(QStringView(m_text).sliced(change.at + change.removed.size()));
    setText(text);
    return change;
}

bool TextWindow::change(const TextChange &change)
{
    QString text = m_text;
    setText(text.replace(change.at, change.removed.size(), change.inserted));
    if (change.at < m_start || change.at + change.removed.size() > end())
        return false;
    m_piece.replace(change.at - m_start, change.removed.size(), change.inserted);
    // A window that grew too long to lay out quickly must move.
    return !windowed() || m_piece.size() <= 3 * reach;
}

bool TextWindow::isNearEdge(int position) const
{
    if (!windowed())
        return m_piece.size() != m_text.size();
    const qsizetype margin = reach / 2;
    return (m_start > 0 && position < margin) || (!atEnd() && position > m_piece.size() - margin);
}

void TextWindow::centreOn(qsizetype place, qsizetype after)
{
    if (!windowed()) {
        m_start = 0;
        m_piece = m_text;
        emit moved();
        return;
    }
    const auto [first, end] = spanAbout(place, after);
    m_start = first;
    m_piece = m_text.sliced(first, end - first);
    emit moved();
}

std::pair<qsizetype, qsizetype> TextWindow::spanAbout(qsizetype place, qsizetype after) const
{
    if (!windowed())
        return {0, m_text.size()};
    return {lineStartBefore(edgeAt(m_text, place - reach)), lineEndAfter(m_text, edgeAt(m_text, place + after))};
}

} // namespace zavo
