#include "app/controls/TextWindow.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace zavo {

/// A window edge must not split a character in two halves.
static qsizetype edgeAt(const QString &text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position > 0 && position < text.size() && text[position].isLowSurrogate())
        --position;
    return position;
}

/// A window that starts where a line does is laid out as the whole text is.
static qsizetype lineStartBefore(const QString &text, qsizetype position)
{
    constexpr qsizetype lookBack = 2'000;
    const qsizetype from = std::max<qsizetype>(position - lookBack, 0);
    const qsizetype lineEnd = QStringView(text).sliced(from, position - from).lastIndexOf(u'\n');
    return lineEnd >= 0 ? from + lineEnd + 1 : position;
}

static QString joined(QStringView before, QStringView middle, QStringView after)
{
    QString text;
    text.reserve(before.size() + middle.size() + after.size());
    return text.append(before).append(middle).append(after);
}

bool TextWindow::reset(const QString &text)
{
    if (text == m_text)
        return false;
    m_allSelected = false;
    setText(text);
    centreOn(0, 0);
    return true;
}

void TextWindow::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void TextWindow::edit(const QString &piece)
{
    if (piece == m_piece)
        return;
    if (m_allSelected) {
        m_allSelected = false;
        m_start = 0;
        m_piece = piece;
        setText(piece);
        return;
    }
    const qsizetype end = m_start + m_piece.size();
    m_piece = piece;
    setText(joined(QStringView(m_text).first(m_start), piece, QStringView(m_text).sliced(end)));
}

bool TextWindow::isNearEdge(int position) const
{
    if (!windowed())
        return false;
    const qsizetype margin = reach / 4;
    return (m_start > 0 && position < margin) || (!atEnd() && position > m_piece.size() - margin)
           || m_piece.size() > 4 * reach;
}

int TextWindow::centreOn(int position, int anchor)
{
    if (m_text.size() <= longest) {
        m_start = 0;
        m_piece = m_text;
        emit moved();
        return anchor;
    }
    if (std::abs(position - anchor) > 2 * reach)
        anchor = position;
    const qsizetype first = lineStartBefore(m_text, edgeAt(m_text, std::min(position, anchor) - reach));
    const qsizetype end = edgeAt(m_text, std::max(position, anchor) + reach);
    m_start = first;
    m_piece = m_text.sliced(first, end - first);
    emit moved();
    return anchor - int(first);
}

void TextWindow::notePress(int key, const QString &text)
{
    static constexpr int editingOrHeld[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Shift,
                                            Qt::Key_Control,   Qt::Key_Alt,    Qt::Key_Meta};
    if (text.isEmpty() && std::ranges::find(editingOrHeld, key) == std::end(editingOrHeld))
        m_allSelected = false;
}

void TextWindow::copyAll() const
{
    QGuiApplication::clipboard()->setText(m_text);
}

int TextWindow::paste(int selectionStart, int selectionEnd)
{
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!windowed() && !m_allSelected && m_piece.size() + pasted.size() <= longest)
        return -1;
    const qsizetype before = m_allSelected ? 0 : m_start + selectionStart;
    const qsizetype after = m_allSelected ? m_text.size() : m_start + selectionEnd;
    m_allSelected = false;
    setText(joined(QStringView(m_text).first(before), pasted, QStringView(m_text).sliced(after)));
    const int cursor = int(before + pasted.size());
    centreOn(cursor, cursor);
    return cursor - int(m_start);
}

} // namespace zavo
