#include "app/controls/AreaWindow.h"

#include "app/controls/WindowEditing.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QQuickTextDocument>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace zavo {

/// As the area finds its text's direction, or else from the input method.
static Qt::LayoutDirection areaDirectionOf(QStringView text)
{
    const Qt::LayoutDirection direction = directionOf(text);
    return direction == Qt::LayoutDirectionAuto ? QGuiApplication::inputMethod()->inputDirection() : direction;
}

AreaWindow::AreaWindow(QObject *parent)
    : QObject(parent)
{
    connect(&m_window, &TextWindow::textChanged, this, &AreaWindow::textChanged);
    m_window.setLineStart([this](QStringView paragraph, qsizetype place) {
        return m_area ? m_extent.lineStartAt(paragraph, place, document(), areaDirectionOf(m_window.text())) : place;
    });
    // The area gives the X selection only its window's part of a selection.
    connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this, [this] {
        if (!m_isOffering && m_area && m_area->hasActiveFocus() && !holdsWhole())
            QMetaObject::invokeMethod(this, &AreaWindow::offerSelection, Qt::QueuedConnection);
    });
}

void AreaWindow::setArea(QQuickItem *area)
{
    m_area = area;
    connect(area, SIGNAL(textChanged()), this, SLOT(areaTextChanged()));
    for (const char *changed :
         {SIGNAL(cursorPositionChanged()), SIGNAL(selectionStartChanged()), SIGNAL(selectionEndChanged())})
        connect(area, changed, this, SLOT(areaSelectionChanged()));
    area->installEventFilter(this);
}

void AreaWindow::setFlickable(QQuickItem *flickable)
{
    m_flickable = flickable;
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(followViewLater()));
    connect(flickable, SIGNAL(movementEnded()), this, SLOT(followViewLater()));
    for (const char *changed : {SIGNAL(contentYChanged()), SIGNAL(contentHeightChanged()), SIGNAL(heightChanged())})
        connect(flickable, changed, this, SIGNAL(extentChanged()));
    // A new width lays out the text anew.
    connect(flickable, SIGNAL(widthChanged()), this, SLOT(measure()));
}

const QTextDocument &AreaWindow::document() const
{
    return *m_area->property("textDocument").value<QQuickTextDocument *>()->textDocument();
}

double AreaWindow::contentHeightOfWhole() const
{
    return flickableNumber("contentHeight") + m_outside.before + m_outside.after;
}

double AreaWindow::wholeHeight() const
{
    return std::max(contentHeightOfWhole(), flickableNumber("height"));
}

double AreaWindow::viewSize() const
{
    return m_flickable ? flickableNumber("height") / wholeHeight() : 1;
}

double AreaWindow::viewPosition() const
{
    return m_flickable ? (flickableNumber("contentY") + m_outside.before) / wholeHeight() : 0;
}

/// The text outside the window is laid out a while at a time, and reckoned until then.
void AreaWindow::measure()
{
    m_isMeasuring = false;
    if (!m_area || !m_isReady)
        return;
    m_outside = m_window.windowed() && !holdsWhole() ? m_extent.outside(
                    m_window.text(), m_window.start(), m_window.end(), document(), areaDirectionOf(m_window.text()))
                                                     : TextExtent::Outside{};
    if (m_reckonedScroll && !m_outside.isPending) {
        const ReckonedScroll scrolled = *std::exchange(m_reckonedScroll, std::nullopt);
        if (flickableNumber("contentY") == scrolled.contentY)
            setContentY(scrolled.position * wholeHeight() - m_outside.before);
    }
    emit extentChanged();
    if (m_outside.isPending && !std::exchange(m_isMeasuring, true))
        QMetaObject::invokeMethod(this, &AreaWindow::measure, Qt::QueuedConnection);
}

/// Once the scroll bar is done with its own change, which tells the bar the view's new measures.
void AreaWindow::scrollTo(double position)
{
    if (!std::exchange(m_scrollsTo, position))
        QMetaObject::invokeMethod(this, &AreaWindow::scroll, Qt::QueuedConnection);
}

void AreaWindow::scroll()
{
    const std::optional<double> position = std::exchange(m_scrollsTo, std::nullopt);
    if (!m_flickable || !position)
        return;
    double to = *position * wholeHeight();
    const double height = flickableNumber("height");
    if (std::abs(to - (flickableNumber("contentY") + m_outside.before)) < 0.01)
        return;
    // The window moves to where the view goes, unless it holds all that the view will show.
    const double inWindow = to - m_outside.before;
    if ((inWindow < 0 && m_window.start() > 0)
        || (inWindow + height > flickableNumber("contentHeight") && !m_window.atEnd())) {
        m_window.centreOn(m_extent.placeAt(m_window.text(), to, document(), areaDirectionOf(m_window.text())));
        show(view(), Showing::Kept);
        // What stands outside the new window is reckoned otherwise than outside the old: the view goes as far into
        // the whole as the scroll bar went.
        to = *position * wholeHeight();
    }
    // The text outside the window may have been reckoned a little taller than the area lays it out.
    setContentY(to - m_outside.before);
    if (m_outside.isPending)
        m_reckonedScroll = ReckonedScroll{*position, flickableNumber("contentY")};
}

void AreaWindow::setValue(const QString &value)
{
    m_value = value;
    if (!m_isReady)
        return;
    // The area reads line ends its own way, and so must a window of it.
    if (m_window.reset(asAreaReadsIt(value))) {
        m_history.clear();
        m_cursor = m_anchor = 0;
        m_word.reset();
        m_tripleClicked.reset();
        show(View{}, Showing::Fresh);
        emit edited(text());
    }
}

void AreaWindow::componentComplete()
{
    m_window.reset(asAreaReadsIt(m_value));
    show(View{}, Showing::Fresh);
    // Before its first double click, Qt's note takes a press near the start of its text for a third click, and the
    // area one near the start of its window.
    m_doubleClickAt = m_areaDoubleClickAt = QPointF(areaNumber("leftPadding"), areaNumber("topPadding"));
    m_doubleClickStart = 0;
    m_isReady = true;
    measure();
}

QRectF AreaWindow::rectangleAt(int position) const
{
    QRectF rectangle;
    QMetaObject::invokeMethod(m_area, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle), Q_ARG(int, position));
    return rectangle;
}

int AreaWindow::positionAt(QPointF point) const
{
    int position = 0;
    QMetaObject::invokeMethod(m_area, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(double, point.x()),
                              Q_ARG(double, point.y()));
    return position;
}

double AreaWindow::lineTop(int position) const
{
    return rectangleAt(position).y();
}

AreaWindow::View AreaWindow::view() const
{
    if (!m_flickable)
        return {};
    const double contentY = flickableNumber("contentY");
    const int shown = positionAt({0, contentY});
    return {m_window.start() + shown, contentY - lineTop(shown)};
}

void AreaWindow::setContentY(double contentY)
{
    if (!m_flickable)
        return;
    const double bottom = std::max(0.0, flickableNumber("contentHeight") - flickableNumber("height"));
    m_flickable->setProperty("contentY", std::clamp(contentY, 0.0, bottom));
}

/// A place of the text moves with a change as the area's cursors move: one inside what it takes away goes to where it
/// was, and one at the change goes on past what it puts in, unless the change stays behind it, as an Undo puts back
/// what a key took away forwards.
static qsizetype keptThrough(const TextChange &change, qsizetype place, bool staysBehind = false)
{
    if (place < change.at)
        return place;
    const qsizetype end = change.at + change.removed.size();
    if (place <= end && staysBehind)
        return change.at;
    return (place < end ? change.at : place - change.removed.size()) + change.inserted.size();
}

void AreaWindow::moveTo(qsizetype centre, Showing showing)
{
    const View before = view();
    m_window.centreOn(centre);
    show(before, showing);
}

/// Gives the area the window and the selection. The view is placed as the area's control would have it holding all
/// of the text, since what the user clicks on must be the same.
void AreaWindow::show(const View &before, Showing showing, std::optional<double> heightBefore)
{
    m_moving = true;
    m_reckonedScroll.reset();
    // What the area has laid out need not be laid out again to measure the whole.
    if (m_isReady && m_window.windowed())
        m_extent.keep(document());
    // Given again what it holds, the area keeps what it knows of it, as the double-clicked word or the triple-clicked
    // paragraph, which the change that this follows may have taken away. From here on the window goes from its own.
    if (m_areaKeepsMarks && m_area->property("text").toString() == m_window.piece())
        m_area->setProperty("text", QString());
    m_area->setProperty("text", m_window.piece());
    m_areaKeepsMarks = false;
    // Given a text, the area draws only what its view shows if the text is long, and otherwise draws again only from
    // where it drew before, leaving blank what lay above that; so it must go on drawing only what its view shows.
    m_area->setFlag(QQuickItem::ItemObservesViewport);
    m_areaHasWord = false;
    m_areaHasParagraph = false;
    // A paste that turns the text about is laid out first as the text ran before.
    const std::optional<Qt::LayoutDirection> turnedFrom = std::exchange(m_turnedFrom, std::nullopt);
    directAs(turnedFrom.value_or(areaDirectionOf(m_window.text())));
    if (showing == Showing::Fresh) {
        // The area starts at the start, as it does with any text it is given, and aims Up and Down at the left.
        m_aim = 0;
        m_areaLosesAim = false;
        m_areaAimsLate = false;
        m_base = m_window.text();
        m_moving = false;
        measure();
        emit selectionChanged();
        return;
    }
    const int anchor = m_window.inWindow(m_anchor);
    const int cursor = m_window.inWindow(m_cursor);
    // Whether the change made the whole text taller or shorter, which the area's own flickable takes note of.
    if (heightBefore)
        measure();
    const bool resized = heightBefore && std::abs(contentHeightOfWhole() - *heightBefore) > 0.01;
    // The area's own Undo brings into view where its cursor was carried, and then where the cursor goes.
    const auto passing = std::exchange(m_passing, std::nullopt);
    const auto unlessAsTall = std::exchange(m_passingUnlessAsTall, std::nullopt);
    const bool passes = passing && m_window.holds(*passing)
                        && (!unlessAsTall || resized
                            || heightOfParagraphs(unlessAsTall->from, unlessAsTall->to) != unlessAsTall->height);
    const std::optional<int> passed = passes ? std::optional(m_window.inWindow(*passing)) : std::nullopt;
    // The cursor must move for the area to bring it into view, on its way too.
    const auto isShown = [&](int place) { return place == cursor || place == passed; };
    const int end = int(m_window.piece().size());
    m_area->setProperty("cursorPosition", !isShown(0) ? 0 : !isShown(end) ? end : 1);
    const bool keepsView = m_window.holds(before.top);
    const double kept = keepsView ? lineTop(m_window.inWindow(before.top)) + before.offset : 0;
    const double away = before.top < m_cursor ? 0 : flickableNumber("contentHeight");
    if (showing == Showing::Revealing)
        setContentY(keepsView ? kept : away);
    // As its size changes, the flickable takes its view to a whole pixel, before the area brings the cursor into view.
    if (resized)
        setContentY(std::round(flickableNumber("contentY") + m_outside.before) - m_outside.before);
    // A place to pass that lies past the window lies past its end or before its start, from where the view then comes.
    if (passing && !passed && !unlessAsTall && !m_window.holds(*passing))
        setContentY(*passing > m_window.end() ? flickableNumber("contentHeight") : 0);
    if (passed)
        m_area->setProperty("cursorPosition", *passed);
    const double unrevealed = flickableNumber("contentY");
    select(anchor, cursor);
    // Laid out as the text ran before, the area's own view stays where it was if the cursor lies further than its
    // flickable reached before the change, whose new height it takes note of only as it lays the text out anew; it
    // then brings the cursor into view again.
    const bool revealsAgain = turnedFrom && heightBefore && showing == Showing::Revealing;
    if (revealsAgain) {
        const double reached = std::max(0.0, *heightBefore - flickableNumber("height")) - m_outside.before;
        if (flickableNumber("contentY") > reached)
            setContentY(unrevealed);
    }
    m_areaLosesAim = m_aim.has_value();
    m_areaAimsLate = true;
    if (showing == Showing::Kept)
        setContentY(kept);
    else if (showing == Showing::Hiding)
        setContentY(away);
    if (turnedFrom)
        directAsWhole();
    if (revealsAgain)
        revealFrom(flickableNumber("contentY"));
    if (holdsWhole())
        m_base = m_window.text();
    m_moving = false;
    measure();
    emit selectionChanged();
}

/// The keys with which the area takes text away without moving its cursor, which keeps where Up and Down aim.
static bool isDeletion(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Backspace && !(key->modifiers() & ~Qt::ShiftModifier))
           || key->matches(QKeySequence::Delete);
}

/// The keys with which the area's cursor moves otherwise than up or down, which sets where those aim even where the
/// cursor stays, as at an end.
static bool movesOtherwise(const QKeyEvent *key)
{
    using Key = QKeySequence::StandardKey;
    static constexpr Key moves[] = {
        Key::MoveToNextChar,        Key::MoveToPreviousChar,  Key::MoveToNextWord,        Key::MoveToPreviousWord,
        Key::MoveToStartOfLine,     Key::MoveToEndOfLine,     Key::MoveToStartOfBlock,    Key::MoveToEndOfBlock,
        Key::MoveToStartOfDocument, Key::MoveToEndOfDocument, Key::SelectNextChar,        Key::SelectPreviousChar,
        Key::SelectNextWord,        Key::SelectPreviousWord,  Key::SelectStartOfLine,     Key::SelectEndOfLine,
        Key::SelectStartOfBlock,    Key::SelectEndOfBlock,    Key::SelectStartOfDocument, Key::SelectEndOfDocument,
    };
    return std::ranges::any_of(moves, [key](Key move) { return key->matches(move); });
}

/// The keys after which the area's cursor aims Up and Down from where it ends, as it does even where it stays, as where
/// Left or Right ends a selection, at an end, or after Ctrl+End at the end; so do Ctrl+Backspace and Ctrl+Delete, which
/// it makes through its own cursor.
static bool aimsAnew(const QKeyEvent *key)
{
    const auto end = endKey(key);
    return movesOtherwise(key) || (end && end->ofDocument) || key->matches(QKeySequence::SelectAll)
           || key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord);
}

/// Return and Shift+Return break the line, which the area's text then holds as a line end; Return with another
/// modifier breaks nothing.
static bool breaksLine(const QKeyEvent *key)
{
    return key->matches(QKeySequence::InsertParagraphSeparator) || key->matches(QKeySequence::InsertLineSeparator);
}

/// Whether a key types its text, by the area's own rule: a letter outside the basic plane comes as a pair of
/// surrogates, neither of which is printable alone.
static bool types(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

/// Typing aims Up and Down anew from where it leaves the cursor, as the area's own cursor aims, even where the cursor
/// stays, as over a selection of the letter before it, or Return over a line end.
bool AreaWindow::typesAnew(const QKeyEvent *key) const
{
    return (types(key) || breaksLine(key)) && !isReadOnly();
}

/// The area lays out its lines in the direction of its text's first letter that has one, which for a window must be
/// the whole text's, and aligns them so. It sets its own direction again with each change of its document, so the
/// whole text's goes to the paragraphs, whose own direction comes first.
void AreaWindow::directAsWhole()
{
    directAs(areaDirectionOf(m_window.text()));
}

void AreaWindow::directAs(Qt::LayoutDirection direction)
{
    const auto *document = m_area->property("textDocument").value<QQuickTextDocument *>();
    if (holdsWhole() || !document)
        return;
    QTextDocument *text = document->textDocument();
    const Qt::LayoutDirection given = text->firstBlock().blockFormat().layoutDirection();
    if (given == direction || (given == Qt::LayoutDirectionAuto && areaDirectionOf(m_window.piece()) == direction))
        return;
    QTextCursor paragraphs(text);
    paragraphs.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLayoutDirection(direction);
    const bool wasMoving = std::exchange(m_moving, true);
    paragraphs.mergeBlockFormat(format);
    m_moving = wasMoving;
}

void AreaWindow::select(int anchor, int cursor)
{
    QMetaObject::invokeMethod(m_area, "select", Q_ARG(int, anchor), Q_ARG(int, cursor));
}

/// Where Up and Down aim once the cursor leaves the place where it last went otherwise.
void AreaWindow::keepAim()
{
    if (!m_aim && m_window.holds(m_cursor))
        m_aim = rectangleAt(m_window.inWindow(m_cursor)).x();
}

void AreaWindow::setSelection(qsizetype cursor, qsizetype anchor)
{
    if (cursor != m_cursor)
        m_aim.reset();
    m_cursor = cursor;
    m_anchor = anchor;
    noteSelection();
    moveTo(cursor, Showing::Revealing);
}

/// The area takes note of each selection that it goes to, so one that an Undo left behind is forgotten once the
/// selection moves, even back to where it was.
void AreaWindow::noteSelection()
{
    if (m_takenBackFromAll != std::pair(m_cursor, m_anchor))
        m_takenBackFromAll.reset();
}

void AreaWindow::change(const TextChange &change, bool records, Aim aim, bool staysBehind)
{
    if (records)
        m_history.record(change, m_cursor, m_anchor, m_isPasting || m_isPastingSelection);
    View before = view();
    const std::optional<double> heightBefore = m_flickable ? std::optional(contentHeightOfWhole()) : std::nullopt;
    const qsizetype start = m_window.start();
    const qsizetype end = m_window.end();
    const Qt::LayoutDirection direction = areaDirectionOf(m_window.text());
    m_window.change(change);
    if (m_isPasting && areaDirectionOf(m_window.text()) != direction)
        m_turnedFrom = direction;
    keepMarks(change, staysBehind);
    m_cursor = m_anchor = change.at + change.inserted.size();
    if (aim == Aim::Anew)
        m_aim.reset();
    // A paste that turns the text about is laid out twice, as the text ran before and as it runs now. The view goes
    // to the cursor by what stands before it, so the window reaches less far after it, though past where the cursor
    // would move the window on.
    m_window.centreOn(m_cursor, m_turnedFrom ? TextWindow::reach * 3 / 5 : TextWindow::reach);
    // The view stays where it was as the text changes, as the area's own does: so far below the start of a line that
    // the change leaves in place, since it comes before, and that both windows lay out alike, as a paragraph's start,
    // or the start of both. The area still holds the old window. The line at the top of the view is no such line: a
    // change can take the start of its own line up into that one.
    const qsizetype kept = std::max<qsizetype>(start, m_window.start());
    const auto laidOutAlike = [&] {
        return (kept == start && kept == m_window.start()) || kept == 0 || m_window.text()[kept - 1] == u'\n';
    };
    if (m_flickable && change.at >= kept && kept <= end && m_window.holds(kept) && laidOutAlike())
        before = {kept, flickableNumber("contentY") - lineTop(int(kept - start))};
    else if (m_flickable && change.at >= start && change.at < before.top && m_window.holds(start))
        before = {start, flickableNumber("contentY") - lineTop(0)};
    else if (const auto above = m_flickable ? lineAboveTop(before.top - start, change.at - start) : std::nullopt)
        before = {start + *above, flickableNumber("contentY") - lineTop(*above)};
    show(before, Showing::Revealing, heightBefore);
    emit edited(text());
}

/// The start of the line above the top line of the view, in the same paragraph, for a change from a place in the top
/// line or after it, which can take the first letters of the top line up into that line but moves nothing of its start.
std::optional<int> AreaWindow::lineAboveTop(qsizetype top, qsizetype changed) const
{
    if (top < 0 || top > m_window.piece().size())
        return std::nullopt;
    const QTextBlock block = document().findBlock(int(top));
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(int(top) - block.position()) : QTextLine();
    if (!line.isValid() || line.lineNumber() == 0 || changed < block.position() + line.textStart())
        return std::nullopt;
    return block.position() + layout->lineAt(line.lineNumber() - 1).textStart();
}

/// How tall the area lays out the paragraphs that hold a stretch of the window; nothing for one that it does not hold.
std::optional<double> AreaWindow::heightOfParagraphs(qsizetype from, qsizetype to) const
{
    if (!m_window.holds(from) || !m_window.holds(to))
        return std::nullopt;
    const QTextDocument &laidOut = document();
    const QTextBlock last = laidOut.findBlock(m_window.inWindow(to));
    double height = 0;
    for (QTextBlock block = laidOut.findBlock(m_window.inWindow(from)); block.isValid(); block = block.next()) {
        height += laidOut.documentLayout()->blockBoundingRect(block).height();
        if (block == last)
            break;
    }
    return height;
}

void AreaWindow::replaceSelection(const QString &text, Aim aim)
{
    const qsizetype from = selectionStart();
    const qsizetype to = selectionEnd();
    if (from == to && text.isEmpty())
        return;
    change({from, m_window.text().sliced(from, to - from), text}, true, aim);
}

/// The shortest stretch of what a key replaced, which the history keeps, ends before the selection that the key
/// replaced where what the key put in ends as the selection did, as a line end typed over one that ends in a line end.
/// The area's own Undo and Redo leave the cursor past all that the key replaced and put in, so the change goes on to
/// the selection's end. The text is the one before the change for a Redo, and after it for an Undo.
static TextChange throughSelection(const TextHistory::Step &step, QStringView text, bool undoes)
{
    const TextChange &change = step.change;
    const qsizetype from = std::min(step.cursor, step.anchor);
    const qsizetype to = std::max(step.cursor, step.anchor);
    const qsizetype removedEnd = change.at + change.removed.size();
    if (from == to || change.at < from || removedEnd >= to)
        return change;
    const qsizetype tailAt = undoes ? change.at + change.inserted.size() : removedEnd;
    if (tailAt + to - removedEnd > text.size())
        return change;
    const QString tail = text.sliced(tailAt, to - removedEnd).toString();
    return {change.at, change.removed + tail, change.inserted + tail};
}

/// Undo and Redo: the area's own while it has any, since the last time it was given the whole text; then the
/// history of the long text.
bool AreaWindow::takeBack(bool undoes)
{
    if (isReadOnly())
        return false;
    // Typing that goes on from the long text's last change, all that the area's own Undo holds since it was given
    // the text, goes back with that change, as the whole text's area takes them together.
    bool joined = false;
    if (undoes && holdsWhole() && document().availableUndoSteps() == 1) {
        const TextChange typed = changeBetween(m_base, m_window.text());
        joined = typed.removed.isEmpty() && !typed.inserted.isEmpty() && !typed.inserted.contains(u'\n')
                 && m_history.takesTypingOnAt(typed.at);
        if (joined) {
            m_history.takeTypingOn(typed.inserted);
            m_base = m_window.text();
        }
    }
    if (!joined && holdsWhole() && m_area->property(undoes ? "canUndo" : "canRedo").toBool()) {
        m_areaUndoes = true;
        QMetaObject::invokeMethod(m_area, undoes ? "undo" : "redo");
        m_areaUndoes = false;
        return true;
    }
    if (!holdsWhole() || m_window.text() == m_base) {
        if (const auto step = undoes ? m_history.undo() : m_history.redo()) {
            const TextChange through = throughSelection(*step, m_window.text(), undoes);
            const TextChange taken = undoes ? reversed(through) : through;
            // Where the change carries the cursor is shown first; what the cursor stood in takes it to the change's
            // start. What the Undo puts back there carries it on past, where the key took it away backwards to its
            // cursor, as over a selection that ran to its cursor or with Backspace, since the area's own Undo then
            // moves a cursor there past it; so does a Redo, from the change's place, as typing or a paste carried it.
            const bool carriesOn = undoes && step->cursor > step->change.at;
            const bool carriedFromPlace = m_cursor == taken.at && (carriesOn || !undoes);
            if (m_cursor > taken.at + taken.removed.size()) {
                m_passing = m_cursor - taken.removed.size() + taken.inserted.size();
            } else if (m_cursor > taken.at || carriedFromPlace) {
                // A Redo takes a cursor in what it takes away to the change's place, and what it puts in carries it on.
                m_passing = taken.at + (carriesOn || carriedFromPlace || !undoes ? taken.inserted.size() : 0);
            } else if (m_anchor > taken.at) {
                // The change moves the end of a selection that ran on into it, which the area tells as it brings its
                // cursor into view.
                m_passing = m_cursor;
            } else if (const auto height = heightOfParagraphs(taken.at, taken.at + taken.removed.size())) {
                m_passing = m_cursor;
                m_passingUnlessAsTall = Stood{taken.at, taken.at + taken.inserted.size(), *height};
            }
            // The area still takes the selection, as the change moved it, for the last that it had. What an Undo puts
            // back stays ahead of a cursor at its place where the key had taken it away forwards from its cursor.
            const bool staysBehind = undoes && !carriesOn;
            const qsizetype from = keptThrough(taken, selectionStart(), staysBehind);
            const qsizetype to = keptThrough(taken, selectionEnd(), staysBehind);
            change(taken, false, Aim::Anew, staysBehind);
            const bool keepsAll = from == 0 && to == m_window.text().size() && to > 0;
            m_takenBackFromAll = keepsAll ? std::optional(std::pair(m_cursor, m_anchor)) : std::nullopt;
            return true;
        }
    }
    // Nothing to take back; the area's own key would still bring the cursor into view, and where the area holds the
    // cursor and has nothing of its own to take back, its own key does only that, and keeps what it knows of its
    // selection.
    if (holdsWhole() || (!isParked() && !m_area->property(undoes ? "canUndo" : "canRedo").toBool()))
        return false;
    reveal();
    return true;
}

void AreaWindow::reveal()
{
    moveTo(m_cursor, Showing::Revealing);
}

/// As the area's own brings its cursor into view from a view: a cursor below it is brought in only once it reaches the
/// top padding's height into the bottom padding.
void AreaWindow::revealFrom(double contentY)
{
    const QRectF cursor = m_area->property("cursorRectangle").toRectF();
    const double top = areaNumber("topPadding");
    const double fromFoot = flickableNumber("height") - areaNumber("bottomPadding");
    if (cursor.top() <= contentY + top)
        setContentY(cursor.top() - top);
    else if (cursor.bottom() >= contentY + top + fromFoot)
        setContentY(cursor.bottom() - fromFoot);
    else
        setContentY(contentY);
}

bool AreaWindow::showsCursor() const
{
    if (!m_flickable)
        return true;
    if (!m_window.holds(m_cursor))
        return false;
    const QRectF cursor = rectangleAt(m_window.inWindow(m_cursor));
    const double contentY = flickableNumber("contentY");
    return cursor.bottom() > contentY && cursor.top() < contentY + flickableNumber("height");
}

void AreaWindow::areaTextChanged()
{
    // The area tells a change of its document's format alone too.
    if (!m_isReady || m_moving || m_area->property("text").toString() == m_window.piece())
        return;
    const bool wasWhole = holdsWhole();
    const bool wasParked = isParked();
    const QString before = wasWhole ? m_window.text() : QString();
    const QString old = m_window.text();
    TextChange edit = m_window.edit(m_area->property("text").toString());
    // The area takes note of its selection as a key edits, even one that leaves the cursor where it was.
    if (!m_areaUndoes)
        m_takenBackFromAll.reset();
    // Where the key that made it was, if one did: the double-clicked word goes as Qt's cursors go with the key's
    // edit, and Undo brings the cursor back to where the key was in a run of one letter. The history keeps the
    // shortest stretch of what the key replaced, by which the view stays where the area's own Undo leaves it.
    // The history keeps the selection that the key replaced too, as the area's own Undo goes by which end its cursor
    // stood at.
    auto selected = std::exchange(m_selectedBefore, std::nullopt);
    if (selected && !m_areaUndoes) {
        const qsizetype from = std::min(selected->first, selected->second);
        const qsizetype to = std::max(selected->first, selected->second);
        const TextChange placed = placedAt(edit, old, m_window.text(), from, to, m_deletesForwards);
        keepMarks(placed);
        if (placed.removed.size() == edit.removed.size())
            edit = placed;
        // A key that takes a word away selects it from the cursor first, and takes that selection away: its Undo then
        // goes by which end the cursor stood at, as after any selection.
        if (m_deletesWord && from == to && !edit.removed.isEmpty())
            selected->first = edit.at == from ? edit.at + edit.removed.size() : edit.at;
        if (!edit.removed.isEmpty())
            m_areaRemoved = Removal{edit.at, edit.removed, selected->first <= edit.at};
    } else {
        const bool putsBack = m_areaUndoes && m_areaRemoved && m_areaRemoved->staysBehind
                              && QStringView(m_window.text()).mid(m_areaRemoved->at).startsWith(m_areaRemoved->removed);
        keepMarks(edit, putsBack);
    }
    // The area edits where its cursor is, which it may tell only after its text: the cursor must not seem parked.
    if (!wasParked) {
        m_cursor = std::clamp<qsizetype>(m_cursor, m_window.start(), m_window.end());
        m_anchor = std::clamp<qsizetype>(m_anchor, m_window.start(), m_window.end());
    }
    const auto [cursor, anchor] = selected.value_or(std::pair<qsizetype, qsizetype>{0, 0});
    if (!wasWhole) {
        m_history.record(edit, cursor, anchor);
        directAsWhole();
    } else if (m_window.windowed()) {
        // Typed past the length that the area lays out quickly: the history starts where the area's own ends.
        if (before != m_base)
            m_history.clear();
        m_history.record(edit, cursor, anchor);
    } else if (!m_areaUndoes) {
        m_history.dropRedo();
    }
    emit edited(text());
    // The area does not always tell a cursor that an edit moved.
    areaSelectionChanged();
}

void AreaWindow::areaSelectionChanged()
{
    if (!m_isReady || m_moving)
        return;
    const qsizetype cursorBefore = m_cursor;
    takeAreaSelection();
    // Up and Down aim again where the cursor went otherwise, as the area's own cursor does: Backspace and Delete move
    // it only as they take text away before it.
    if (m_cursor != cursorBefore && !m_deletes)
        m_aim = m_pressTakesWord && m_word && m_cursor == m_word->second ? m_wordAim : std::nullopt;
    if (m_cursor != cursorBefore)
        m_areaAimsLate = false;
}

void AreaWindow::takeAreaSelection()
{
    const int cursor = areaInt("cursorPosition");
    const int start = areaInt("selectionStart");
    const int anchor = cursor == start ? areaInt("selectionEnd") : start;
    if (isParked() && !m_isPressed) {
        // The area drops its selection as it loses the focus; the cursor stays where it was. While it keeps the
        // focus, it holds nothing of a selection about a parked cursor.
        if (anchor == cursor && !m_area->hasActiveFocus())
            m_anchor = m_cursor;
    } else {
        // The first press after the area takes the focus ends the selection at the cursor, and a drag then selects
        // from there, which may lie past the window: the area holds it at the window's edge.
        const int edge = m_draggedFrom ? m_window.inWindow(*m_draggedFrom) : -1;
        if (anchor != edge && cursor != edge)
            m_draggedFrom.reset();
        if (m_draggedFrom && anchor == edge && anchor != cursor)
            m_anchor = *std::exchange(m_draggedFrom, std::nullopt);
        // A selection whose anchor lies past the window keeps it, as long as the area's selection starts there.
        const bool keepsAnchor = !m_window.holds(m_anchor) && anchor != cursor && anchor == m_window.inWindow(m_anchor);
        m_cursor = m_window.start() + cursor;
        if (!keepsAnchor)
            m_anchor = m_window.start() + anchor;
    }
    noteSelection();
    emit selectionChanged();
    followLater();
}

/// What is selected goes to the X selection, as the area gives its own selection there.
void AreaWindow::offerSelection()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || m_cursor == m_anchor)
        return;
    m_isOffering = true;
    clipboard->setText(m_window.text().sliced(selectionStart(), selectionEnd() - selectionStart()),
                       QClipboard::Selection);
    m_isOffering = false;
}

void AreaWindow::followLater()
{
    if (!std::exchange(m_isFollowing, true))
        QMetaObject::invokeMethod(this, &AreaWindow::follow, Qt::QueuedConnection);
}

void AreaWindow::follow()
{
    m_isFollowing = false;
    if (m_moving || m_isPressed || !m_area)
        return;
    const bool moves = m_window.windowed()
                           ? holdsWhole() || (!isParked() && m_window.isNearEdge(int(m_cursor - m_window.start())))
                           : !holdsWhole();
    if (!moves)
        return;
    // The window goes about the cursor, but not away from a view that went elsewhere, as the scroll bar takes it; a
    // window about that view stays, though it holds the cursor near its edge.
    const View before = view();
    qsizetype about = m_cursor;
    if (m_flickable) {
        const auto [first, end] = m_window.spanAbout(m_cursor);
        if (before.top < first || before.top > end) {
            about = before.top;
            if (m_window.spanAbout(about) == std::pair<qsizetype, qsizetype>{m_window.start(), m_window.end()})
                return;
        }
    }
    m_window.centreOn(about);
    show(before, Showing::Kept);
}

void AreaWindow::followViewLater()
{
    if (!m_moving && !std::exchange(m_isFollowingView, true))
        QMetaObject::invokeMethod(this, &AreaWindow::followView, Qt::QueuedConnection);
}

/// The view may go on past the window, and leave the cursor behind.
void AreaWindow::followView()
{
    m_isFollowingView = false;
    // A window that moves under a press would end the area's drag.
    if (m_moving || m_isPressed || !m_flickable || !m_window.windowed() || holdsWhole())
        return;
    const double contentY = flickableNumber("contentY");
    const double height = flickableNumber("height");
    const double contentHeight = flickableNumber("contentHeight");
    bool nearTop = false;
    bool nearEnd = false;
    const bool moving = m_flickable->property("moving").toBool();
    const bool startsMoving = moving && !std::exchange(m_viewWasMoving, true);
    if (!moving)
        m_viewWasMoving = false;
    if (moving) {
        // A window that moves under a flick ends it, where the whole text's view would go on: only for a flick that
        // would run out of the window before it comes to rest, slowing as the flickable slows it, with a little to
        // spare. The window moves once the view rests.
        const double velocity = flickableNumber("verticalVelocity");
        // The velocity measured from its first step, which may come soon after the flick starts or late, can be far
        // from what the flick runs at, even beyond what any flick runs at: the flick is told by its next steps.
        if (startsMoving || std::abs(velocity) > flickableNumber("maximumFlickVelocity"))
            return;
        const double rest =
            contentY + std::copysign(velocity * velocity / (2 * flickableNumber("flickDeceleration")), velocity);
        const double spare = height / 16;
        nearTop = m_window.start() > 0 && rest < spare;
        nearEnd = !m_window.atEnd() && rest + height + spare > contentHeight;
    } else {
        nearTop = m_window.start() > 0 && contentY < 2 * height;
        nearEnd = !m_window.atEnd() && contentY + 3 * height > contentHeight;
    }
    if (!nearTop && !nearEnd)
        return;
    const int middle = positionAt({0, contentY + height / 2});
    moveTo(m_window.start() + middle, Showing::Kept);
}

bool AreaWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area || m_isForwarding)
        return false;
    // The area may have found its window's direction again since.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress
        || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)
        directAsWhole();
    // The area tells its cursor after an edit before it tells the edit.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
        m_selectedBefore = {m_cursor, m_anchor};
        const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        m_deletesForwards = key && (key->matches(QKeySequence::Delete) || key->matches(QKeySequence::DeleteEndOfWord));
        m_deletesWord =
            key && (key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord));
        // For this event's edit alone.
        QMetaObject::invokeMethod(
            this, [this] { m_selectedBefore.reset(); }, Qt::QueuedConnection);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        m_pressEndsSelection = true;
        return false;
    case QEvent::MouseButtonPress: {
        m_isPressed = true;
        m_deletes = false;
        // The area's own would end its selection first, but a selection that it is given ends its mark, and one that
        // reaches past the window is not all its own.
        if (std::exchange(m_pressEndsSelection, false) && m_cursor != m_anchor) {
            if (m_window.holds(m_cursor)) {
                // The area would bring its cursor into view; the view stays, as the cursor does, but for a press on
                // the cursor's own place, where the area's own ends its selection and brings the cursor in. Given its
                // selection, the area aims Up and Down from wherever its cursor stands next, where its own would aim
                // as before.
                const double contentY = m_flickable ? flickableNumber("contentY") : 0;
                const QPointF at = m_area->mapFromScene(static_cast<QMouseEvent *>(event)->scenePosition());
                const int place = positionAt(at);
                keepAim();
                selectFromPress(m_cursor, m_cursor);
                m_areaLosesAim = m_aim.has_value();
                m_areaAimsLate = true;
                if (m_window.start() + place != m_cursor)
                    setContentY(contentY);
            } else {
                m_anchor = m_cursor;
            }
        }
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        m_heldPress.reset();
        // The area takes note of its selection at each press, even one that leaves it where it was.
        m_takenBackFromAll.reset();
        if (isThirdClick(press)) {
            m_word.reset();
            // The area's own selects the paragraph by moving its cursor, which sets where Up and Down aim even where
            // the cursor stays, as at the paragraph's end.
            m_aim.reset();
            if (m_window.start() != m_doubleClickStart || isParked()) {
                // The area measures from where its window stood at the double click, and would miss it; or it would
                // select the paragraph of its own cursor, which stands at its window's edge.
                m_paragraph = paragraphAt(m_cursor);
                m_tripleClicked = m_paragraph;
                m_areaHasParagraph = false;
                holdPress(press->position(), [this] { selectFromPress(m_paragraph->second, m_paragraph->first); });
                return true;
            }
            m_isThirdClick = true;
            m_areaHasParagraph = true;
            m_areaKeepsMarks = true;
            // The area's own third click ends its double click's.
            m_areaDoubleClickAt.reset();
            m_isForwarding = true;
            QCoreApplication::sendEvent(m_area, press);
            m_isForwarding = false;
            keepTripleClicked();
            return true;
        }
        // The area's own press puts its cursor where it lands, which sets where Up and Down aim even where the cursor
        // stays.
        if (press->modifiers() != Qt::ShiftModifier) {
            m_word.reset();
            m_tripleClicked.reset();
            m_aim.reset();
            if (areaTakesForThirdClick(press)) {
                // The press goes as the area's own would go with the whole text, and a drag from it.
                m_pressedAt = placeAt(press->position());
                holdPress(press->position(), [this] { selectFromPress(*m_pressedAt, *m_pressedAt); });
                return true;
            }
            m_draggedFrom = m_window.holds(m_cursor) || m_cursor != m_anchor ? std::nullopt : std::optional(m_cursor);
            return false;
        }
        // A Shift+click after a triple click goes by paragraphs, from the one that it selected.
        if (m_tripleClicked && !m_areaHasParagraph) {
            m_paragraph = m_tripleClicked;
            holdPress(press->position(), [this, at = press->position()] { extendByParagraphs(at); });
            return true;
        }
        m_extendsByWords = m_word && !m_areaHasWord;
        if (!m_extendsByWords) {
            if (!areaTakesForThirdClick(press)) {
                // The area's own takes back its word's selection whole, with where Up and Down aimed then; elsewhere
                // it aims anew from where its cursor goes, but where it finds no word to go to from its double click's
                // it leaves all as it was.
                m_pressTakesWord = m_word && isInWord(placeAt(press->position()));
                if (m_pressTakesWord)
                    m_aim = m_wordAim;
                else if (!m_word || wordBeside(press->position()))
                    m_aim.reset();
                return false;
            }
            m_aim.reset();
            // The Shift+click goes from the anchor as the area's own would go with the whole text, and a drag from it.
            m_pressedAt = m_anchor;
            holdPress(press->position(),
                      [this, at = press->position()] { selectFromPress(placeAt(at), *m_pressedAt); });
            return true;
        }
        holdPress(press->position(), [this, at = press->position()] { extendByWords(at); });
        return true;
    }
    case QEvent::MouseMove:
        if (m_heldPress) {
            // The area's own holds its press through a move that goes no further sideways than a drag starts.
            const bool sideways = std::abs(int(static_cast<QMouseEvent *>(event)->position().x() - m_heldPress->at.x()))
                                  > QGuiApplication::styleHints()->startDragDistance();
            if (!sideways || !letPressGo())
                return true;
        }
        if (m_pressedAt) {
            selectFromPress(placeAt(static_cast<QMouseEvent *>(event)->position()), *m_pressedAt);
            return true;
        }
        if (m_paragraph) {
            extendByParagraphs(static_cast<QMouseEvent *>(event)->position());
            return true;
        }
        if (m_extendsByWords)
            extendByWords(static_cast<QMouseEvent *>(event)->position());
        return m_extendsByWords;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // A press that the window held came before: it lands, and the button's going up lands nothing more.
        letPressGo();
        m_heldPress.reset();
        m_paragraph.reset();
        m_pressedAt.reset();
        // The area selects the word, and keeps it for a later Shift+click.
        m_isForwarding = true;
        QCoreApplication::sendEvent(m_area, event);
        m_isForwarding = false;
        selectWholeWord();
        m_doubleClickAt = static_cast<QMouseEvent *>(event)->position() + QPointF(0, above());
        m_areaDoubleClickAt = static_cast<QMouseEvent *>(event)->position();
        m_doubleClickStart = m_window.start();
        m_word = {selectionStart(), selectionEnd()};
        m_wordAim =
            m_window.holds(m_cursor) ? std::optional(rectangleAt(m_window.inWindow(m_cursor)).x()) : std::nullopt;
        m_areaHasWord = true;
        m_areaKeepsMarks = true;
        if (m_word->first == m_word->second)
            m_word.reset();
        return true;
    case QEvent::MouseButtonRelease: {
        m_extendsByWords = false;
        auto *release = static_cast<QMouseEvent *>(event);
        // The area takes a click's press only as the button goes up, as one that might have been held: the press
        // lasts until then. It never had the press of a third click, or of any press, that the window took for itself.
        if (release->button() != Qt::MiddleButton) {
            letPressGo();
            m_heldPress.reset();
            const bool tookParagraph = std::exchange(m_paragraph, std::nullopt).has_value();
            const bool tookPress = std::exchange(m_pressedAt, std::nullopt).has_value();
            if (!tookParagraph && !tookPress) {
                m_isForwarding = true;
                QCoreApplication::sendEvent(m_area, event);
                m_isForwarding = false;
                if (std::exchange(m_isThirdClick, false))
                    keepTripleClicked();
            }
        }
        m_isPressed = false;
        m_pressTakesWord = false;
        followLater();
        followViewLater();
        return release->button() != Qt::MiddleButton || pasteFromSelection(release);
    }
    case QEvent::UngrabMouse:
        m_heldPress.reset();
        m_isPressed = false;
        m_pressTakesWord = false;
        followLater();
        followViewLater();
        return false;
    case QEvent::KeyPress: {
        // The area does not always tell a cursor that a key moved.
        QMetaObject::invokeMethod(this, &AreaWindow::areaSelectionChanged, Qt::QueuedConnection);
        auto *key = static_cast<QKeyEvent *>(event);
        m_deletes = isDeletion(key);
        // Tab moves the focus on, in the markup.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (!press(key)) {
            putsBack(key);
            return false;
        }
        key->accept();
        return true;
    }
    default:
        return false;
    }
}

/// The area tells no change for a key with which it puts back the same text as it replaces, which Qt's cursors and
/// Undo still go by: the double-clicked word is gone, and Undo takes back that step first.
void AreaWindow::putsBack(const QKeyEvent *key)
{
    if (m_cursor == m_anchor || isReadOnly())
        return;
    const QString put = key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                        : breaksLine(key)                 ? QStringLiteral("\n")
                                                          : key->text();
    const QString selected = text().sliced(selectionStart(), selectionEnd() - selectionStart());
    if (put != selected)
        return;
    const TextChange same{selectionStart(), selected, selected};
    keepMarks(same);
    if (!holdsWhole())
        m_history.record(same, m_cursor, m_anchor);
}

/// The area finds a double-clicked word in its window only; one that goes on past an edge of the window is selected
/// whole, as the area's own selects it.
void AreaWindow::selectWholeWord()
{
    const qsizetype start = selectionStart();
    const qsizetype end = selectionEnd();
    if (start == end)
        return;
    const qsizetype from = start == m_window.start() ? wordEndFrom(m_window.text(), start, false) : start;
    const qsizetype to = end == m_window.end() ? wordEndFrom(m_window.text(), end, true) : end;
    if (from != start || to != end)
        selectFromPress(to, from);
}

/// Every later press near the last double click, however late, is a third click to the area's own, which selects the
/// paragraph that holds the cursor. The area measures from where its window stood at the double click; the whole
/// text stands still as the window moves.
bool AreaWindow::isThirdClick(const QMouseEvent *press) const
{
    return m_doubleClickAt && !holdsWhole()
           && (press->position() + QPointF(0, above()) - *m_doubleClickAt).manhattanLength()
                  < QGuiApplication::styleHints()->startDragDistance();
}

/// A press that the window takes for itself gives the area the focus, as the area's own press would.
void AreaWindow::focusAsOnPress()
{
    if (m_area->property("activeFocusOnPress").toBool())
        m_area->forceActiveFocus(Qt::MouseFocusReason);
}

void AreaWindow::holdPress(QPointF at, std::function<void()> lands)
{
    m_heldPress = HeldPress{at, std::move(lands)};
    m_held.start();
}

/// Lets a held press land, as the area's own lets its own, and gives the area the focus as that press would; one held
/// as long as a press and hold lands nowhere, and what follows it selects nothing. Whether what follows goes on from
/// the press.
bool AreaWindow::letPressGo()
{
    if (!m_heldPress)
        return true;
    if (m_heldPress->lands && m_held.elapsed() >= QGuiApplication::styleHints()->mousePressAndHoldInterval()) {
        m_heldPress->lands = nullptr;
        m_extendsByWords = false;
    }
    if (!m_heldPress->lands)
        return false;
    std::exchange(m_heldPress, std::nullopt)->lands();
    focusAsOnPress();
    return true;
}

/// Whether the area would take a press that is no third click for one, as it lands near where the double click stood
/// in a window that has moved since.
bool AreaWindow::areaTakesForThirdClick(const QMouseEvent *press) const
{
    return m_areaDoubleClickAt && !holdsWhole() && m_window.start() != m_doubleClickStart
           && (press->position() - *m_areaDoubleClickAt).manhattanLength()
                  < QGuiApplication::styleHints()->startDragDistance();
}

/// The place of the whole text at a point of the area.
qsizetype AreaWindow::placeAt(QPointF point) const
{
    return m_window.start() + positionAt(point);
}

/// The paragraph about a place, with the line end after it, as a third click selects it.
std::pair<qsizetype, qsizetype> AreaWindow::paragraphAt(qsizetype place) const
{
    const QString text = m_window.text();
    const qsizetype from = place > 0 ? text.lastIndexOf(u'\n', place - 1) + 1 : 0;
    const qsizetype lineEnd = text.indexOf(u'\n', place);
    return {from, lineEnd < 0 ? text.size() : lineEnd + 1};
}

/// The area selects the paragraph of a third click in its window only; one that goes on past an edge of the window is
/// selected whole. Whether the area's own selection was all of it.
bool AreaWindow::selectWholeParagraph()
{
    const qsizetype start = selectionStart();
    const qsizetype end = selectionEnd();
    if (start == end)
        return true;
    const qsizetype from = start == m_window.start() ? paragraphAt(start).first : start;
    const qsizetype to = end == m_window.end() ? paragraphAt(end).second : end;
    if (from == start && to == end)
        return true;
    selectFromPress(to, from);
    return false;
}

/// The paragraph of a third click, for a later Shift+click: the area goes from its own, if that was all of it.
void AreaWindow::keepTripleClicked()
{
    if (!selectWholeParagraph())
        m_areaHasParagraph = false;
    m_tripleClicked = std::pair(selectionStart(), selectionEnd());
    if (m_tripleClicked->first == m_tripleClicked->second)
        m_tripleClicked.reset();
}

/// A drag from a third click goes by paragraphs, from the paragraph that it selected.
void AreaWindow::extendByParagraphs(QPointF point)
{
    const qsizetype place = placeAt(point);
    const auto [first, last] = *m_paragraph;
    if (place < first)
        selectFromPress(paragraphAt(place).first, last);
    else if (place > last)
        selectFromPress(paragraphAt(place).second, first);
    else
        selectFromPress(last, first);
}

/// The double-clicked word's and the triple-clicked paragraph's places move with the text as the area's cursors move,
/// which an Undo moves as it moves the selection that the area keeps.
void AreaWindow::keepMarks(const TextChange &change, bool staysBehind)
{
    for (auto *mark : {&m_word, &m_tripleClicked}) {
        if (!*mark)
            continue;
        *mark = {keptThrough(change, (*mark)->first, staysBehind), keptThrough(change, (*mark)->second, staysBehind)};
        if ((*mark)->first == (*mark)->second)
            mark->reset();
    }
}

/// A Shift+click after a double click goes word by word from the double-clicked word, as the area's own does, which
/// forgets that word as the window moves: all of the first word and all of the word clicked. A click inside the first
/// word selects it again, and one beside a word, or on a word that a line break cuts, changes nothing more.
void AreaWindow::extendByWords(QPointF point)
{
    const auto [first, last] = *m_word;
    const int place = positionAt(point);
    const qsizetype clicked = m_window.start() + place;
    if (isInWord(clicked)) {
        // The area's own takes back the word's selection whole, with where Up and Down aimed then, even where the
        // text has changed since.
        selectFromPress(last, first);
        m_aim = m_wordAim;
        return;
    }
    const auto beside = wordBeside(point);
    if (!beside)
        return;
    const auto [wordStart, wordEnd] = *beside;
    const bool backwards = clicked < last;
    selectFromPress(m_window.start() + (backwards ? wordStart : wordEnd), backwards ? last : first);
}

/// The word of the window that a Shift+click after a double click, off the word that it selected, takes the selection
/// on to, as the area's own finds it: none where the point lies off the word, or the word goes on past its line.
std::optional<std::pair<int, int>> AreaWindow::wordBeside(QPointF point) const
{
    QTextCursor word(m_area->property("textDocument").value<QQuickTextDocument *>()->textDocument());
    word.setPosition(positionAt(point));
    if (!word.movePosition(QTextCursor::StartOfWord))
        return std::nullopt;
    const int wordStart = word.position();
    if (!word.movePosition(QTextCursor::EndOfWord))
        return std::nullopt;
    const int wordEnd = word.position();
    const QRectF start = rectangleAt(wordStart);
    const QRectF end = rectangleAt(wordEnd);
    if (wordEnd == wordStart || std::abs(start.top() - end.top()) > 0.5 || point.x() < start.x() || point.x() > end.x())
        return std::nullopt;
    return std::pair(wordStart, wordEnd);
}

bool AreaWindow::isInWord(qsizetype place) const
{
    return place >= m_word->first && place <= m_word->second;
}

/// A selection that a press makes, whose cursor the window holds: the window holds still while the button is down.
void AreaWindow::selectFromPress(qsizetype cursor, qsizetype anchor)
{
    if (cursor != m_cursor)
        m_aim.reset();
    m_cursor = cursor;
    m_anchor = anchor;
    m_moving = true;
    select(m_window.inWindow(m_anchor), m_window.inWindow(m_cursor));
    m_moving = false;
    emit selectionChanged();
    offerSelection();
}

/// Up and Down, aimed as the area's own cursor aims them: across the line where the cursor last went otherwise. The
/// area would forget that as the window moves.
bool AreaWindow::moveLine(const QKeyEvent *key)
{
    using Key = QKeySequence::StandardKey;
    const bool up = key->matches(Key::MoveToPreviousLine) || key->matches(Key::SelectPreviousLine);
    const bool selects = key->matches(Key::SelectPreviousLine) || key->matches(Key::SelectNextLine);
    if (!up && !selects && !key->matches(Key::MoveToNextLine))
        return false;
    const QRectF line = rectangleAt(m_window.inWindow(m_cursor));
    keepAim();
    const int to = positionAt({*m_aim, up ? line.top() - 1 : line.bottom() + 1});
    // On the first line, and on the last without Shift, the cursor and the selection stay; a selection on the last line
    // goes on to the end. A place where a line breaks stands at the end of one line and the start of the next, so the
    // line is told by the one the area gives the text's own first or last place.
    const bool hasEdge = up ? m_window.start() == 0 : m_window.atEnd();
    if (hasEdge && std::abs(lineTop(up ? 0 : int(m_window.piece().size())) - line.top()) < 0.5) {
        if (selects && !up) {
            // Up and Down then aim from the end, as after the area's own move there, which shows nothing where the
            // cursor stood at the end already.
            if (m_cursor != m_window.text().size()) {
                setSelection(m_window.text().size(), m_anchor);
                offerSelection();
            }
            m_aim.reset();
        }
        return true;
    }
    m_cursor = m_window.start() + to;
    if (!selects)
        m_anchor = m_cursor;
    noteSelection();
    // Given a selection, the area may bring into view where its cursor stood first, as after it dropped a selection
    // as it lost the focus; the area's own key brings only where the cursor goes into view, from where the view was.
    const double contentY = m_flickable ? flickableNumber("contentY") : 0;
    m_moving = true;
    select(m_window.inWindow(m_anchor), to);
    m_moving = false;
    if (m_flickable)
        revealFrom(contentY);
    emit selectionChanged();
    if (selects)
        offerSelection();
    followLater();
    return true;
}

/// The X selection's paste, which the area would take whole.
bool AreaWindow::pasteFromSelection(QMouseEvent *release)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (release->button() != Qt::MiddleButton || isReadOnly() || !clipboard->supportsSelection())
        return false;
    const QMimeData *data = clipboard->mimeData(QClipboard::Selection);
    const QString pasted = data && data->hasText() ? asAreaReadsIt(data->text()) : QString();
    if (!m_window.windowed() && m_window.text().size() + pasted.size() <= TextWindow::longest) {
        // The area's own puts its cursor at the click and pastes there, and Up and Down then aim from where its cursor
        // stands, even where the paste leaves it where it stood.
        m_aim.reset();
        return false;
    }
    // The cursor goes to the click, and the X selection's text, if any, is pasted there.
    const int place = positionAt(m_area->mapFromScene(release->scenePosition()));
    // The view follows the cursor only to the end of what is pasted, as the area's own paste lets it.
    if (pasted.isEmpty()) {
        // The area puts its cursor there even so, which aims Up and Down from there anew, as at its own place.
        m_aim.reset();
        setSelection(m_window.start() + place, m_window.start() + place);
    } else {
        m_cursor = m_anchor = m_window.start() + place;
        m_isPastingSelection = true;
        replaceSelection(pasted);
        m_isPastingSelection = false;
    }
    release->accept();
    return true;
}

bool AreaWindow::press(QKeyEvent *key)
{
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
        return takeBack(key->matches(QKeySequence::Undo));
    if (key->matches(QKeySequence::Paste) && !isReadOnly()) {
        // As the area, which pastes nothing, and keeps its selection, from a clipboard that holds no text or an empty
        // one.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText() || data->text().isEmpty()) {
            // Where it holds the cursor, the area's own brings it into view, and keeps the word it double-clicked.
            if (!m_window.windowed() || holdsWhole() || !isParked())
                return false;
            reveal();
            return true;
        }
        const QString pasted = asAreaReadsIt(data->text());
        const qsizetype after = m_window.text().size() - (selectionEnd() - selectionStart()) + pasted.size();
        if (m_window.windowed() || after > TextWindow::longest) {
            if (holdsWhole() && m_window.text() != m_base)
                m_history.clear();
            m_isPasting = true;
            replaceSelection(pasted);
            m_isPasting = false;
            return true;
        }
        return false;
    }
    // Given the whole text, the area aims Up and Down from where its cursor stands as they go, and so from where its
    // own Delete or Backspace lays the line out anew: they go from where the cursor stood before, as the area's own
    // cursor aims from where it last went.
    if (m_areaAimsLate && holdsWhole() && isDeletion(key)) {
        keepAim();
        m_areaLosesAim = m_aim.has_value();
    }
    // Given the whole text as the cursor kept where Up and Down aim, the area would aim from its cursor: they still go
    // where they aimed, until a key aims them anew, as the area's own cursor keeps its aim.
    if (m_areaLosesAim && m_aim && holdsWhole()) {
        if (moveLine(key))
            return true;
        if (aimsAnew(key) || typesAnew(key))
            m_aim.reset();
    }
    // Given the whole text by an Undo of the long text, the area takes the selection that it was given for its last:
    // Select All goes as after its own Undo.
    if (holdsWhole() && key->matches(QKeySequence::SelectAll) && m_takenBackFromAll == std::pair(m_cursor, m_anchor))
        return pressInWindow(key);
    return m_window.windowed() && !holdsWhole() && pressLong(key);
}

/// What the area cannot do for a long text with only its window.
bool AreaWindow::pressLong(QKeyEvent *key)
{
    static constexpr int held[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr};
    if (std::ranges::find(held, key->key()) != std::end(held))
        return false;
    // A copy takes the selection from the whole text, wherever the window stands.
    if (key->matches(QKeySequence::Copy))
        return pressInWindow(key);
    // A window that followed the view can still hold the cursor, at its very edge, as a paragraph that reaches from
    // the cursor to the view: the key could not reach past the edge.
    const bool atEdge = m_window.isNearEdge(m_window.inWindow(m_cursor)) && !showsCursor();
    if (!isParked() && !atEdge)
        return pressInWindow(key);
    // The cursor comes back out of sight on the side of the view, for the key to bring it into view as the area's
    // would; a key that shows nothing of it leaves the view where it was.
    const View before = view();
    moveTo(m_cursor, Showing::Hiding);
    if (!pressInWindow(key)) {
        m_isForwarding = true;
        QCoreApplication::sendEvent(m_area, key);
        m_isForwarding = false;
    }
    if (!showsCursor()) {
        m_window.centreOn(before.top);
        show(before, Showing::Kept);
    }
    return true;
}

bool AreaWindow::pressInWindow(QKeyEvent *key)
{
    if (isDeletion(key))
        keepAim();
    if (aimsAnew(key) || typesAnew(key))
        m_aim.reset();
    const QString &text = m_window.text();
    if (key->matches(QKeySequence::SelectAll)) {
        // The area's own moves its cursor to the end, so that Up and Down aim from there even where it stood already.
        // It brings the cursor into view only as the selection changes: all selected already, the view stays, and so it
        // does where an Undo or Redo left the cursor from all selected, since the area still holds all for selected.
        const bool takenBackFromAll = std::exchange(m_takenBackFromAll, std::nullopt) == std::pair(m_cursor, m_anchor);
        if ((selectionStart() == 0 && selectionEnd() == text.size()) || takenBackFromAll) {
            m_cursor = text.size();
            m_anchor = 0;
            show(view(), Showing::Kept);
        } else {
            setSelection(text.size(), 0);
        }
        offerSelection();
        return true;
    }
    const bool cuts = key->matches(QKeySequence::Cut);
    if (cuts && isReadOnly())
        return false;
    if (key->matches(QKeySequence::Copy) || cuts) {
        if (selectionStart() != selectionEnd()) {
            QGuiApplication::clipboard()->setText(text.sliced(selectionStart(), selectionEnd() - selectionStart()));
            if (cuts)
                replaceSelection({});
        } else if (cuts) {
            reveal();
        }
        return true;
    }
    if (const auto end = endKey(key); end && end->ofDocument) {
        const qsizetype place = end->toEnd ? text.size() : 0;
        setSelection(place, end->selects ? m_anchor : place);
        if (end->selects)
            offerSelection();
        return true;
    }
    if (moveLine(key))
        return true;
    // The area's Ctrl+Left and Ctrl+Right stop at its window's edge, in a word that goes on past it.
    const bool wordLeft =
        key->matches(QKeySequence::MoveToPreviousWord) || key->matches(QKeySequence::SelectPreviousWord);
    if (wordLeft || key->matches(QKeySequence::MoveToNextWord) || key->matches(QKeySequence::SelectNextWord)) {
        const bool forwards = wordLeft == (areaDirectionOf(text) == Qt::RightToLeft);
        const qsizetype place = wordMoveFrom(text, m_cursor, forwards);
        const bool selects =
            key->matches(QKeySequence::SelectPreviousWord) || key->matches(QKeySequence::SelectNextWord);
        if (place < m_window.start() || place > m_window.end()) {
            setSelection(place, selects ? m_anchor : place);
            if (selects)
                offerSelection();
            return true;
        }
    }
    if (m_window.holds(m_anchor))
        return false;
    // The selection reaches past the window.
    if (isDeletion(key) || key->matches(QKeySequence::DeleteStartOfWord)
        || key->matches(QKeySequence::DeleteEndOfWord)) {
        if (!isReadOnly())
            replaceSelection({}, isDeletion(key) ? Aim::Kept : Aim::Anew);
        return true;
    }
    const bool breaks = breaksLine(key);
    if (breaks || types(key)) {
        if (!isReadOnly())
            replaceSelection(breaks ? QStringLiteral("\n") : key->text());
        return true;
    }
    // Left and Right end a selection at the end they point to, which may lie past the window.
    const bool left = key->matches(QKeySequence::MoveToPreviousChar);
    if (left || key->matches(QKeySequence::MoveToNextChar)) {
        const bool backwards = left != (areaDirectionOf(m_window.text()) == Qt::RightToLeft);
        const qsizetype end = backwards ? selectionStart() : selectionEnd();
        if (!m_window.holds(end)) {
            setSelection(end, end);
            return true;
        }
    }
    return false;
}

} // namespace zavo
