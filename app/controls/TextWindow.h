#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace zavo {

/// One change of a text: what stood at a place, and what stands there now.
struct TextChange
{
    qsizetype at = 0;
    QString removed;
    QString inserted;
};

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
    /// How far a window reaches further for a line end to start or end at, so that it lays out its lines as the
    /// whole text would.
    static constexpr qsizetype lineReach = 4'000;

    /// Where the line that holds a place of a paragraph starts, as the editor lays the paragraph out.
    using LineStart = std::function<qsizetype(QStringView paragraph, qsizetype place)>;

    using QObject::QObject;

    QString text() const { return m_text; }
    QString piece() const { return m_piece; }
    int start() const { return int(m_start); }
    int end() const { return int(m_start + m_piece.size()); }
    bool windowed() const { return m_text.size() > longest; }
    bool atEnd() const { return end() == m_text.size(); }
    /// Whether a place of the whole text lies in the window.
    bool holds(qsizetype place) const { return place >= m_start && place <= end(); }
    /// A place of the whole text in the window's terms, kept inside it.
    int inWindow(qsizetype place) const;

    /// Takes a text from outside; false when it is the one held.
    Q_INVOKABLE bool reset(const QString &text);
    /// The editor's window now reads piece. What changed, in the whole text's terms.
    TextChange edit(const QString &piece);
    /// Changes the whole text; false when the change passes an edge of the window, which is then good again only after
    /// the next centreOn.
    bool change(const TextChange &change);
    /// Whether the window should move for a cursor at this place in it.
    Q_INVOKABLE bool isNearEdge(int position) const;
    /// Moves the window about a place of the whole text, reaching so far after it.
    Q_INVOKABLE void centreOn(qsizetype place) { centreOn(place, reach); }
    void centreOn(qsizetype place, qsizetype after);
    /// Where a window about a place would start and end.
    std::pair<qsizetype, qsizetype> spanAbout(qsizetype place, qsizetype after = reach) const;
    /// A window whose start cuts a paragraph starts where a line of it does, so that it lays out its lines as the whole
    /// text would; unset, where it reaches to.
    void setLineStart(LineStart lineStart) { m_lineStart = std::move(lineStart); }

signals:
    void textChanged();
    void moved();

private:
    void setText(const QString &text);
    qsizetype lineStartBefore(qsizetype position) const;

    LineStart m_lineStart;
    QString m_text;
    QString m_piece;
    qsizetype m_start = 0;
};

/// What a change between two texts was: the shortest stretch that differs.
TextChange changeBetween(QStringView before, QStringView after);

/// The change between two texts placed where an edit at a selection made it, where it could have: typing or a paste
/// over the selection, or with none, a deletion before the cursor or, going forwards, after it. The shortest change
/// cannot tell where in a run of one letter the edit was, nor what typing over a selection kept of it; Undo brings
/// the cursor back to that place.
TextChange placedAt(const TextChange &shortest, QStringView before, QStringView after, qsizetype start, qsizetype end,
                    bool forwards = false);

/// Line ends and the characters that a multi-line editor reads back otherwise, as it reads them back.
QString asAreaReadsIt(QString text);

/// Where the word that goes on across a place ends, back or on from there, as the editors find the ends of a
/// double-clicked word: at a space or a mark that parts words. A window's edge can cut a long word.
qsizetype wordEndFrom(const QString &text, qsizetype place, bool forwards);

/// Where the note's Ctrl+Left and Ctrl+Right take a cursor, back or on by a word in its paragraph: over the spaces
/// before it and then a run of marks that part words or of what lies between them, or on over such a run and the
/// spaces after it. From a paragraph's edge it goes to the next paragraph's.
qsizetype wordMoveFrom(const QString &text, qsizetype place, bool forwards);

/// The direction that Qt's editors take from a text: that of its first character that has one, read a unit at a time,
/// so that a letter outside the basic plane counts as left to right, and only up to a null. None if it has none.
Qt::LayoutDirection directionOf(QStringView text);

} // namespace zavo
