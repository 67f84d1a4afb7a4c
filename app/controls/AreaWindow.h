#pragma once

#include "app/controls/TextExtent.h"
#include "app/controls/TextHistory.h"
#include "app/controls/TextWindow.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <functional>
#include <optional>

class QKeyEvent;
class QTextDocument;
class QMouseEvent;

namespace zavo {

/// Holds the text of a multi-line editor through a TextWindow, since laying out a long text takes time in its length:
/// the area holds the window about the cursor, which moves as the cursor or the flickable's view nears its ends.
///
/// A short text is the area's own, with its own Undo. A long one changes as the area would change it if it held all of
/// it: the cursor and the selection are kept in the whole text, so a selection may reach past the window and the view
/// may leave the cursor behind, and Undo goes through a history of the whole text.
class AreaWindow : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *area MEMBER m_area WRITE setArea)
    Q_PROPERTY(QQuickItem *flickable MEMBER m_flickable WRITE setFlickable)
    Q_PROPERTY(QString value MEMBER m_value WRITE setValue)
    /// Always the whole text.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// The cursor and the selection, in the whole text.
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY selectionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    /// The part of the whole text that the view shows, and where, for a scroll bar that measures all of it as the
    /// flickable's own visible area measures what the area holds.
    Q_PROPERTY(double viewSize READ viewSize NOTIFY extentChanged)
    Q_PROPERTY(double viewPosition READ viewPosition NOTIFY extentChanged)
    /// Whether all of the text that can be measured has been, which takes a while after a long text comes in.
    Q_PROPERTY(bool measured READ measured NOTIFY extentChanged)

public:
    explicit AreaWindow(QObject *parent = nullptr);

    QString text() const { return m_window.text(); }
    int cursorPosition() const { return int(m_cursor); }
    int selectionStart() const { return int(std::min(m_cursor, m_anchor)); }
    int selectionEnd() const { return int(std::max(m_cursor, m_anchor)); }

    double viewSize() const;
    double viewPosition() const;
    bool measured() const { return !m_outside.isPending; }
    /// Shows the whole text from a position of a scroll bar that measures it.
    Q_INVOKABLE void scrollTo(double position);

    void setArea(QQuickItem *area);
    void setFlickable(QQuickItem *flickable);
    /// A text from outside; it counts as an edit once the editor is complete.
    void setValue(const QString &value);

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void textChanged();
    void selectionChanged();
    void extentChanged();
    /// Not for the value that it starts with.
    void edited(const QString &text);

private slots:
    void areaTextChanged();
    void areaSelectionChanged();
    void followLater();
    void follow();
    void followViewLater();
    void followView();
    void measure();
    void scroll();

private:
    /// Where the view stands: the first place it shows, and how far above that place's line it begins.
    struct View
    {
        qsizetype top = 0;
        double offset = 0;
    };
    /// Where Up and Down aim after a change.
    enum class Aim {
        /// Across the line at the cursor.
        Anew,
        /// Where they aimed before.
        Kept,
    };
    /// What becomes of the view as the window moves.
    enum class Showing {
        /// It stays where it is, as after the area's own edits.
        Kept,
        /// It moves to the cursor as the area's own control would after the same change.
        Revealing,
        /// It leaves the cursor out of sight on the side where the view was, for the key that comes to reveal it.
        Hiding,
        /// A text from outside: the area shows its start, with the cursor there.
        Fresh,
    };

    bool holdsWhole() const { return m_window.start() == 0 && m_window.piece().size() == m_window.text().size(); }
    bool isParked() const { return !holdsWhole() && !m_window.holds(m_cursor); }
    bool isReadOnly() const { return m_area->property("readOnly").toBool(); }
    int areaInt(const char *name) const { return m_area->property(name).toInt(); }
    double areaNumber(const char *name) const { return m_area->property(name).toDouble(); }
    double flickableNumber(const char *name) const { return m_flickable->property(name).toDouble(); }
    const QTextDocument &document() const;
    /// The height of all of the text, as the flickable would hold it: no less than the view.
    double wholeHeight() const;
    /// The height of all of the text as laid out.
    double contentHeightOfWhole() const;
    /// How tall the text before the window stands.
    double above() const { return holdsWhole() ? 0 : m_outside.before; }
    QRectF rectangleAt(int position) const;
    /// The place of the window's text at a point of the area.
    int positionAt(QPointF point) const;
    double lineTop(int position) const;
    void takeAreaSelection();
    bool moveLine(const QKeyEvent *key);
    void keepMarks(const TextChange &change, bool staysBehind = false);
    void selectWholeWord();
    void putsBack(const QKeyEvent *key);
    bool isThirdClick(const QMouseEvent *press) const;
    bool typesAnew(const QKeyEvent *key) const;
    bool areaTakesForThirdClick(const QMouseEvent *press) const;
    void focusAsOnPress();
    void holdPress(QPointF at, std::function<void()> lands);
    bool letPressGo();
    qsizetype placeAt(QPointF point) const;
    std::optional<std::pair<int, int>> wordBeside(QPointF point) const;
    std::pair<qsizetype, qsizetype> paragraphAt(qsizetype place) const;
    bool selectWholeParagraph();
    void keepTripleClicked();
    void extendByParagraphs(QPointF point);
    void extendByWords(QPointF point);
    bool isInWord(qsizetype place) const;
    void selectFromPress(qsizetype cursor, qsizetype anchor);
    View view() const;
    std::optional<int> lineAboveTop(qsizetype top, qsizetype changed) const;
    std::optional<double> heightOfParagraphs(qsizetype from, qsizetype to) const;
    void setContentY(double contentY);

    void moveTo(qsizetype centre, Showing showing);
    /// After a change, with how tall the whole text stood before it.
    void show(const View &before, Showing showing, std::optional<double> heightBefore = std::nullopt);
    void directAsWhole();
    void directAs(Qt::LayoutDirection direction);
    void select(int anchor, int cursor);
    void setSelection(qsizetype cursor, qsizetype anchor);
    void keepAim();
    void noteSelection();
    void change(const TextChange &change, bool records, Aim aim = Aim::Anew, bool staysBehind = false);
    void replaceSelection(const QString &text, Aim aim = Aim::Anew);
    bool takeBack(bool undoes);
    void offerSelection();

    bool press(QKeyEvent *key);
    bool pressLong(QKeyEvent *key);
    bool pressInWindow(QKeyEvent *key);
    /// Brings the cursor into view, as the area does after each key that it takes.
    void reveal();
    void revealFrom(double contentY);
    bool showsCursor() const;
    bool pasteFromSelection(QMouseEvent *release);

    QPointer<QQuickItem> m_area;
    QPointer<QQuickItem> m_flickable;
    QString m_value;
    // A child, so that it is found with the editor.
    TextWindow m_window{this};
    TextHistory m_history{TextHistory::Typing::JoinsReplacements};
    TextExtent m_extent;
    TextExtent::Outside m_outside;
    bool m_isMeasuring = false;
    // Where the scroll bar last went, until the view follows.
    std::optional<double> m_scrollsTo;
    // Where the scroll bar sent the view while the text outside the window was still reckoned, and where the view then
    // stood: once measured, the view goes where the whole text's would, unless something moved it meanwhile.
    struct ReckonedScroll
    {
        double position;
        double contentY;
    };
    std::optional<ReckonedScroll> m_reckonedScroll;
    // What the area was last given whole: its own Undo goes back to there and no further.
    QString m_base;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    // Where Up and Down aim across a line: where the cursor last went otherwise; unset, at the cursor.
    std::optional<double> m_aim;
    // Whether the area, last given its selection, would aim from its cursor rather than there.
    bool m_areaLosesAim = false;
    // Whether the area has not moved its cursor itself since it was given its selection, so that it would aim from
    // wherever its cursor stands as Up or Down goes.
    bool m_areaAimsLate = false;
    bool m_isReady = false;
    // While the window moves, which is no edit.
    bool m_moving = false;
    bool m_isPressed = false;
    // The word that a double click selected, in the whole text, which a later Shift+click goes from.
    std::optional<std::pair<qsizetype, qsizetype>> m_word;
    // Where Up and Down aimed as the double click selected that word, which a Shift+click within it takes back.
    std::optional<double> m_wordAim;
    // While the press of a Shift+click within that word goes as the area's own, which takes the word back whole.
    bool m_pressTakesWord = false;
    // Whether the area still knows that word, which it forgets as it is given a window.
    bool m_areaHasWord = false;
    // Whether the area may still hold a double-clicked word or a triple-clicked paragraph of its own, which it keeps
    // where it is given the same text again.
    bool m_areaKeepsMarks = false;
    // Until the area's first press since it took the focus, which ends the selection at the cursor before anything
    // else, as Qt's own does.
    bool m_pressEndsSelection = false;
    // While the press of a Shift+click goes word by word from the first word.
    bool m_extendsByWords = false;
    // Where a press that ended the selection left the cursor past the window, from where a drag then selects.
    std::optional<qsizetype> m_draggedFrom;
    // Where the last double click was, as the area would hold the whole text.
    std::optional<QPointF> m_doubleClickAt;
    // The cursor and anchor as a key or an input method came, whose selection the edit that it makes may replace.
    std::optional<std::pair<qsizetype, qsizetype>> m_selectedBefore;
    // Whether that key deletes forwards, and whether it takes a word away.
    bool m_deletesForwards = false;
    bool m_deletesWord = false;
    // Where the window started then, from where the area measures it.
    qsizetype m_doubleClickStart = 0;
    // Where the last double click that the area took was, in its window then, until the area's own third click.
    std::optional<QPointF> m_areaDoubleClickAt;
    // Until the release of a press that the area would take for a third click, where it went in the whole text.
    std::optional<qsizetype> m_pressedAt;
    // A press that the window took for itself, which the area's own would hold as it holds its own: until the mouse
    // goes sideways further than a drag starts, or the button goes up, and never where held as long as a press and
    // hold. What it does as it lands.
    struct HeldPress
    {
        QPointF at;
        std::function<void()> lands;
    };
    std::optional<HeldPress> m_heldPress;
    QElapsedTimer m_held;
    // Until the release of a third click, which selects a paragraph.
    bool m_isThirdClick = false;
    // Until the release of a third click that the area would miss, or of a Shift+click after it, the paragraph that
    // it selected.
    std::optional<std::pair<qsizetype, qsizetype>> m_paragraph;
    // The paragraph that a third click selected, in the whole text, which a later Shift+click goes from.
    std::optional<std::pair<qsizetype, qsizetype>> m_tripleClicked;
    // Whether the area still knows that paragraph.
    bool m_areaHasParagraph = false;
    // While the last key takes text away.
    bool m_deletes = false;
    // The direction that the whole text ran in before a paste turned it about, until the area shows the paste: the
    // area's own paste brings the cursor into view as the text ran before, and then lays it out anew, where its paste
    // from the X selection brings it into view in the new direction.
    std::optional<Qt::LayoutDirection> m_turnedFrom;
    // While a key's paste goes in.
    bool m_isPasting = false;
    bool m_isPastingSelection = false;
    // While the area takes back an edit of its own, which ends nothing of the history.
    bool m_areaUndoes = false;
    // What the area's own last key that took text away took, where, and whether the area's own Undo puts it back
    // ahead of the cursors there, as it does where the key took it away forwards from its cursor.
    struct Removal
    {
        qsizetype at;
        QString removed;
        bool staysBehind;
    };
    std::optional<Removal> m_areaRemoved;
    // Where an Undo or Redo left the cursor and anchor from all of the text selected.
    std::optional<std::pair<qsizetype, qsizetype>> m_takenBackFromAll;
    // Where an Undo or Redo carries the cursor on its way, for the view to pass.
    std::optional<qsizetype> m_passing;
    // For a cursor that the change leaves where it was: the paragraphs that the change stood in, and how tall they
    // stood. The area tells such a cursor, and so shows it, only where the change makes them, or the whole text, which
    // can wrap anew as it turns about, taller or shorter.
    struct Stood
    {
        qsizetype from;
        qsizetype to;
        double height;
    };
    std::optional<Stood> m_passingUnlessAsTall;
    bool m_isFollowing = false;
    bool m_isOffering = false;
    bool m_isFollowingView = false;
    bool m_viewWasMoving = false;
    // While a key goes on to the area from here.
    bool m_isForwarding = false;
};

} // namespace zavo
