#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// The part of a long text that an editor holds. Laying a text out takes time in its length, and one unbreakable word
/// in the square of it, so a long text is edited through a window about the cursor, which moves as the cursor or the
/// view comes near its ends. A short text is its own window.
class TextWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString piece READ piece NOTIFY moved)
    Q_PROPERTY(int start READ start NOTIFY moved)
    Q_PROPERTY(bool windowed READ windowed NOTIFY moved)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY moved)

public:
    /// A text up to this length is laid out whole, in a few milliseconds even as one word.
    static constexpr qsizetype longest = 20'000;
    /// How much a window holds on each side of what it is centred on.
    static constexpr qsizetype reach = 8'000;

    using QObject::QObject;

    QString text() const { return m_text; }
    QString piece() const { return m_piece; }
    int start() const { return int(m_start); }
    bool windowed() const { return m_piece.size() != m_text.size(); }
    bool atEnd() const { return m_start + m_piece.size() == m_text.size(); }

    /// Takes a text from outside; false when it is the one held.
    Q_INVOKABLE bool reset(const QString &text);
    /// The editor's window now reads piece.
    Q_INVOKABLE void edit(const QString &piece);
    /// Whether the window should move for a cursor at this place in it.
    Q_INVOKABLE bool isNearEdge(int position) const;
    /// Moves the window to hold both places of the text, about them; a selection too long for a window is dropped
    /// to its cursor. The anchor comes back in the window's terms.
    Q_INVOKABLE int centreOn(int position, int anchor);
    /// The whole text counts as selected until the editor's selection changes.
    Q_INVOKABLE void selectAll() { m_allSelected = true; }
    Q_INVOKABLE void dropSelectAll() { m_allSelected = false; }
    Q_INVOKABLE bool isAllSelected() const { return m_allSelected; }
    /// A key that moves the cursor ends the selection of all; one that edits takes it up.
    Q_INVOKABLE void notePress(int key, const QString &text);
    Q_INVOKABLE void copyAll() const;
    /// Pastes in place of the window's selection when the result would be too long for the editor to take it
    /// itself. The new cursor in the window, or -1 when it is the editor's to do.
    Q_INVOKABLE int paste(int selectionStart, int selectionEnd);

signals:
    void textChanged();
    void moved();

private:
    void setText(const QString &text);

    QString m_text;
    QString m_piece;
    qsizetype m_start = 0;
    bool m_allSelected = false;
};

} // namespace zavo
