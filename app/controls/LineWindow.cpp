#include "app/controls/LineWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTextLayout>

namespace zavo {

namespace {

// TextInput.EchoMode
constexpr int normalEcho = 0;
constexpr int noEcho = 1;

/// How wide a stretch of a line stands, laid out as the field lays out its line.
double widthOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

/// How much wider a change makes a line, measured with a few letters on each side, which it may shape otherwise; not
/// for a change too long to lay out at once.
std::optional<double> widthChange(const QString &text, const TextChange &change, const QFont &font)
{
    if (change.inserted.size() > TextWindow::reach || change.removed.size() > TextWindow::reach)
        return std::nullopt;
    constexpr qsizetype context = 16;
    const qsizetype from = std::max<qsizetype>(change.at - context, 0);
    const qsizetype end = change.at + change.removed.size();
    const QString before = text.sliced(from, change.at - from);
    const QString after = text.sliced(end, std::min(context, text.size() - end));
    return widthOf(before + change.inserted + after, font) - widthOf(before + change.removed + after, font);
}

/// How wide a long stretch of a line stands: laid out a piece at a time, since a line end can stand nearer the view
/// than a reckoning from a part of the stretch comes to it, and only past a limit reckoned from what was laid out.
double reckonedWidth(QStringView text, const QFont &font)
{
    constexpr qsizetype measured = 16 * TextWindow::lineReach;
    double width = 0;
    qsizetype from = 0;
    while (from < std::min(text.size(), measured)) {
        qsizetype to = std::min(from + TextWindow::lineReach, text.size());
        // Not between the halves of a letter.
        if (to < text.size() && text[to].isLowSurrogate())
            ++to;
        width += widthOf(text.sliced(from, to - from).toString(), font);
        from = to;
    }
    return from == 0 ? 0.0 : width * double(text.size()) / double(from);
}

/// How much narrower a change makes a line: measured where it can be, otherwise reckoned.
double narrowing(const QString &text, const TextChange &change, const QFont &font)
{
    if (const auto width = widthChange(text, change, font))
        return -*width;
    return reckonedWidth(change.removed, font) - reckonedWidth(change.inserted, font);
}

/// The field's own keys: it accepts, and it passes the focus on.
bool isFieldsOwn(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab
           || key->key() == Qt::Key_Backtab;
}

/// Keys that go by the characters and words as laid out, which the field, laying out nothing, cannot follow.
bool movesByLayout(const QKeyEvent *key, bool hasSelection)
{
    using Key = QKeySequence::StandardKey;
    // With a selection, Left and Right go to its ends and Delete takes it away, which needs no layout.
    static constexpr Key anyway[] = {Key::SelectNextChar,     Key::SelectPreviousChar, Key::MoveToNextWord,
                                     Key::MoveToPreviousWord, Key::SelectNextWord,     Key::SelectPreviousWord};
    static constexpr Key withoutSelection[] = {Key::MoveToNextChar, Key::MoveToPreviousChar, Key::Delete};
    const auto matches = [key](Key standard) { return key->matches(standard); };
    return std::ranges::any_of(anyway, matches) || (!hasSelection && std::ranges::any_of(withoutSelection, matches));
}

/// Keys with which the field changes its text, before which the input's Delete must end its Undo step. The field's own
/// moves end it by themselves, and a key that the field takes for nothing ends nothing: a Redo after a Delete, which
/// has nothing to bring back, or a paste of nothing over nothing.
bool changesText(const QKeyEvent *key, bool hasSelection)
{
    using Key = QKeySequence::StandardKey;
    static constexpr Key edits[] = {Key::Cut,
                                    Key::Undo,
                                    Key::Delete,
                                    Key::DeleteStartOfWord,
                                    Key::DeleteEndOfWord,
                                    Key::DeleteEndOfLine,
                                    Key::DeleteCompleteLine};
    if (key->matches(Key::Paste))
        return hasSelection || !QGuiApplication::clipboard()->text().isEmpty();
    // The field types no text that comes with Control, as its own rule for typing has it.
    const QString text = key->text();
    const Qt::KeyboardModifiers control = key->modifiers() & ~Qt::ShiftModifier;
    const bool types =
        control != Qt::ControlModifier && !text.isEmpty() && (text.front().isPrint() || text.front().isSurrogate());
    return key->key() == Qt::Key_Backspace || std::ranges::any_of(edits, [key](Key edit) { return key->matches(edit); })
           || types;
}

/// The field's rule for how far a line that does not fit scrolls, from where it was scrolled, along the line from
/// where it starts: just far enough to show the cursor, and no further than the line's far end needs, nor, from a
/// scroll that a line turning about left past its start, further than it is wider than the view. The field goes by
/// places from its left, where a line that reads right to left ends, so that a cursor on the edge of the view counts
/// as inside it on the other side.
double scrolledTo(double scroll, double cursor, double width, double used, bool rightToLeft)
{
    const double x = rightToLeft ? width - cursor : cursor;
    const double from = rightToLeft ? -scroll : scroll;
    double to = from;
    if (x - from >= width)
        to = x - width;
    else if (x - from < 0 && from < used)
        to = x;
    else if (used - from < width)
        to = used - width;
    else if (width - from > used)
        to = width - used;
    return rightToLeft ? -to : to;
}

/// Qt's field takes a step back or makes it again a character at a time, each moving all the text after it: a step
/// that moves more characters than this takes it some 35 ms, and a long paste early in a long line seconds.
constexpr double slowestTakenBack = 1e9;

/// A place between two letters of the line's own direction, within from to to: everything before it stands on the
/// side where the line starts, however the runs about it read, so that it stands as far along the line in any window
/// that holds both it and what stood between.
std::optional<qsizetype> steadyPlace(QStringView text, qsizetype from, qsizetype to, bool rightToLeft)
{
    const auto owns = [rightToLeft](QChar letter) {
        const QChar::Direction direction = letter.direction();
        return rightToLeft ? direction == QChar::DirR || direction == QChar::DirAL : direction == QChar::DirL;
    };
    for (qsizetype place = std::max<qsizetype>(from, 1); place < std::min(to, text.size()); ++place) {
        if (owns(text[place - 1]) && owns(text[place]))
            return place;
    }
    return std::nullopt;
}

QString applied(QString text, const TextChange &change)
{
    return text.replace(change.at, change.removed.size(), change.inserted);
}

} // namespace

void LineWindow::setField(QQuickItem *field)
{
    m_field = field;
    for (const char *changed : {SIGNAL(textChanged()), SIGNAL(cursorPositionChanged()), SIGNAL(selectionStartChanged()),
                                SIGNAL(selectionEndChanged())})
        connect(field, changed, this, SLOT(fieldChanged()));
    connect(field, SIGNAL(cursorVisibleChanged(bool)), this, SLOT(hideFieldsCursor()));
    connect(field, SIGNAL(selectedTextChanged()), this, SLOT(fieldToldSelection()));
    field->installEventFilter(this);
}

void LineWindow::setInput(QQuickItem *input)
{
    m_input = input;
    connect(input, SIGNAL(cursorPositionChanged()), this, SLOT(inputMoved()));
    input->installEventFilter(this);
}

void LineWindow::setValue(const QString &value)
{
    m_value = value;
    m_hasValue = true;
    if (isReady() && value != fieldText())
        take(value);
}

void LineWindow::componentComplete()
{
    m_isComplete = true;
    if (!isReady())
        return;
    // A field may be given its text as text rather than as value.
    if (m_hasValue && m_value != fieldText()) {
        take(m_value);
        return;
    }
    m_seenText = fieldText();
    fieldChanged();
}

bool LineWindow::masks() const
{
    const int echo = m_field->property("echoMode").toInt();
    return echo != normalEcho && echo != noEcho;
}

int LineWindow::anchorOf(const QQuickItem *item) const
{
    const int start = intOf(item, "selectionStart");
    return intOf(item, "cursorPosition") == start ? intOf(item, "selectionEnd") : start;
}

/// A text that does not come through the field's keys; the cursor goes to its end, as the field puts it.
void LineWindow::take(const QString &text)
{
    // A field that is not to lay its text out must know before it takes it.
    if (text.size() > TextWindow::longest && !masks())
        setWindowed(true);
    m_field->setProperty("text", text);
    // The field forgets its Undo with a text that it is given.
    m_steps.clear();
    m_stepsUndone.clear();
    m_history.reset();
    m_seenText = fieldText();
    fieldChanged();
}

void LineWindow::setWindowed(bool windowed)
{
    if (windowed == m_windowed)
        return;
    m_windowed = windowed;
    m_field->setProperty("echoMode", windowed ? noEcho : normalEcho);
    m_field->setProperty("cursorVisible", !windowed && m_field->hasActiveFocus());
    emit windowedChanged();
}

/// The window's line takes up the field's own scroll as the field stops laying out its text, which is still short: the
/// field keeps its scroll through the change that makes the text long, as through any other. Only for a line that
/// reads left to right, whose start stands at the left of the field's own.
void LineWindow::takeFieldsScroll()
{
    const QString text = fieldText();
    if (directionOf(text) == Qt::RightToLeft)
        return;
    QRectF start;
    QMetaObject::invokeMethod(m_field, "positionToRectangle", Q_RETURN_ARG(QRectF, start), Q_ARG(int, 0));
    // All of it, which the field laid out: typing can have made it long already.
    m_window.reset(text);
    m_window.centreOn(0, text.size());
    showPiece();
    m_scroll = m_shift = std::max(-start.x(), 0.0);
    // The field's rule goes on from there, for the change.
    m_scrolledFor = {-1, 0};
    emit scrollChanged();
}

/// The field shows its cursor as it takes the focus, at the start of the nothing that it shows.
void LineWindow::hideFieldsCursor()
{
    if (m_windowed && m_field->property("cursorVisible").toBool())
        m_field->setProperty("cursorVisible", false);
}

/// Once windowed, a field stays so: its Undo may bring back a long text at any time.
void LineWindow::fieldChanged()
{
    if (m_moving || !isReady())
        return;
    noteChange();
    if (!m_windowed) {
        if (fieldText().size() > TextWindow::longest && !masks()) {
            takeFieldsScroll();
            setWindowed(true);
            show();
        }
        return;
    }
    show();
}

/// Files each change of the field's text, with the selection before it, as the field's own Undo goes: a change made of
/// several edits of the layer's, which the field takes back together, goes as one.
void LineWindow::noteChange()
{
    // A password is kept nowhere else.
    if (masks())
        return;
    const QString text = fieldText();
    const std::pair selection{intOf(m_field, "cursorPosition"), anchorOf(m_field)};
    if (text != m_seenText) {
        // Where the edit was, from the selection before it: a Delete leaves the cursor where it was.
        const auto [cursor, anchor] = m_seenSelection;
        const TextChange shortest = changeBetween(m_seenText, text);
        const TextChange placed = placedAt(shortest, m_seenText, text, std::min(cursor, anchor),
                                           std::max(cursor, anchor), selection.first == cursor);
        const TextChange &change = placed.removed.size() == shortest.removed.size() ? placed : shortest;
        if (m_history) {
            m_history->record(change, cursor, anchor);
        } else if (!m_takesBack || !(followTakeBack(text, true) || followTakeBack(text, false))) {
            // An Undo that the steps kept here do not add up to leaves nothing of them to go by.
            if (m_takesBack)
                m_steps.clear();
            else
                m_steps.push_back({change, cursor, anchor});
            m_stepsUndone.clear();
        }
        m_seenText = text;
    }
    m_seenSelection = selection;
}

/// The field's own Undo or Redo took one of its steps back or made it again, which holds one or more of the changes
/// kept here. It goes on as one change, with the selection from before the first, as the field takes it.
bool LineWindow::followTakeBack(const QString &text, bool undoes)
{
    std::vector<TextHistory::Step> &from = undoes ? m_steps : m_stepsUndone;
    QString reached = m_seenText;
    for (auto step = from.rbegin(); step != from.rend(); ++step) {
        reached = applied(reached, undoes ? reversed(step->change) : step->change);
        if (reached != text)
            continue;
        // The first of them in the order made: the last taken back, or the first made again.
        const TextHistory::Step &first = undoes ? *step : from.back();
        const TextHistory::Step taken{undoes ? changeBetween(text, m_seenText) : changeBetween(m_seenText, text),
                                      first.cursor, first.anchor};
        from.erase(step.base() - 1, from.end());
        (undoes ? m_stepsUndone : m_steps).push_back(taken);
        return true;
    }
    return false;
}

/// Whether the layer takes this Undo or Redo itself: once it has, or where the field's own would take too long.
bool LineWindow::takesBackItself(bool undoes) const
{
    if (m_history)
        return true;
    const std::vector<TextHistory::Step> &steps = undoes ? m_steps : m_stepsUndone;
    if (steps.empty())
        return false;
    const TextChange &change = steps.back().change;
    return double(change.removed.size() + change.inserted.size()) * double(m_seenText.size() - change.at)
           > slowestTakenBack;
}

/// The layer's own Undo and Redo, from the first step that the field's own would take too long over: the field is
/// given the text as it was, which ends its own history, and Undo brings back the selection from before, as the
/// field's own does, holding it untold.
void LineWindow::takeBack(bool undoes)
{
    if (!m_history) {
        m_history.emplace();
        m_history->takeOn(std::exchange(m_steps, {}), std::exchange(m_stepsUndone, {}));
    }
    const std::optional<TextHistory::Step> step = undoes ? m_history->undo() : m_history->redo();
    if (!step)
        return;
    const TextChange change = undoes ? reversed(step->change) : step->change;
    m_seenText = applied(m_seenText, change);
    const int cursor = int(undoes ? step->cursor : change.at + change.inserted.size());
    const int anchor = int(undoes ? step->anchor : cursor);
    // The field's own tells a selection that it brings back only where it held one before, which it then took away.
    const bool heldSelection = !m_field->property("selectedText").toString().isEmpty();
    m_moving = true;
    m_field->setProperty("text", m_seenText);
    QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, anchor), Q_ARG(int, cursor));
    m_moving = false;
    m_untold = anchor != cursor && !heldSelection;
    show();
    QMetaObject::invokeMethod(m_field, "textEdited");
}

/// The field tells its selection each time it says that its selected text changed.
void LineWindow::fieldToldSelection()
{
    if (m_moving)
        return;
    m_untold = false;
    m_toldWhileTakingBack = m_takesBack;
}

/// The field scrolls at each move of its cursor, so that a double click scrolls to the word's start on its way to the
/// end; the input's moves while it takes the mouse are the field's own.
void LineWindow::inputMoved()
{
    if (m_isDelivering || m_isLettingGo)
        m_passedBy << std::max(intOf(m_input, "cursorPosition") - m_mark, 0);
}

/// After its Undo the field can hold a selection that it does not tell, which typing would still replace: it is told
/// again, so that the input shows it and Copy takes it. Only after Undo or Redo: as its other keys move a selection,
/// the field tells its cursor, the selection's start and then its end, and between them seems to hold one untold.
void LineWindow::tellSelection()
{
    // A selection that the field tells it tells by its start and then its end, and between them seems to hold one
    // untold.
    if (!m_takesBack || m_toldWhileTakingBack)
        return;
    const QString selected = m_field->property("selectedText").toString();
    const int told = intOf(m_field, "selectionEnd") - intOf(m_field, "selectionStart");
    if (selected.isEmpty() || told == selected.size())
        return;
    m_untold = told == 0;
    const int cursor = intOf(m_field, "cursorPosition");
    // The anchor that the field gives an input method is the one that it holds.
    const int anchor = m_field->inputMethodQuery(Qt::ImAnchorPosition).toInt();
    m_moving = true;
    // The field takes a selection that it holds already for no change.
    QMetaObject::invokeMethod(m_field, "deselect");
    QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, anchor), Q_ARG(int, cursor));
    m_moving = false;
}

void LineWindow::show(bool edited)
{
    tellSelection();
    noteChange();
    const QString text = fieldText();
    // The field tells its Redo of a long removal with its cursor past the end of what is left, until it is done; and
    // after its own Redo of a Delete over a selection, it can tell a selection from before its start, and then a
    // cursor there.
    const int cursor = std::clamp(intOf(m_field, "cursorPosition"), 0, int(text.size()));
    const int anchor = std::clamp(anchorOf(m_field), 0, int(text.size()));
    const bool changes = text != m_window.text();
    const TextChange change = changes ? changeBetween(m_window.text(), text) : TextChange{text.size(), {}, {}};
    const QFont font = m_input->property("font").value<QFont>();
    // A change wholly before the window leaves what the window holds as it stood, only further along the line.
    std::optional<Shift> shift;
    if (changes && change.at < m_window.start() && change.at + change.removed.size() <= m_window.start()
        && directionOf(m_window.text()) == directionOf(text)) {
        if (const auto width = widthChange(m_window.text(), change, font))
            shift = Shift{change.inserted.size() - change.removed.size(), *width};
    }
    // The input's own Delete can turn the line about before the window hears of it.
    const bool turns = (directionOf(text) == Qt::RightToLeft) != m_rightToLeft;
    // A change that leaves the line no wider than the field's scroll was along it leaves the view at the line's end,
    // by the field's rule, wherever the cursor went; so does one that leaves the line's end inside the view with the
    // cursor after the view's start.
    const double narrower = changes && !turns ? narrowing(m_window.text(), change, font) : 0;
    const double toViewsEnd = lineWidth() - m_scroll;
    // What follows the window is measured only where the change may bring the line's end into the view or before it.
    const auto showsEnd = [&] {
        // How far past the view's start the line now ends.
        const double end =
            toViewsEnd + reckonedWidth(QStringView(m_window.text()).sliced(m_window.end()), font) - narrower;
        const bool cursorInView = end > 0 && end < viewWidth() && text.size() - cursor <= TextWindow::lineReach
                                  && widthOf(text.sliced(cursor), font) <= end;
        return end <= 0 || cursorInView;
    };
    const bool leavesEnd = narrower > 0 && narrower + viewWidth() > toViewsEnd && showsEnd();
    // A line that turns to read right to left ends on the left, where the field's scroll, kept from the left, can
    // stand past it; measured only then.
    const bool stoodPastEnd = changes && turns && !m_rightToLeft
                              && m_scroll + reckonedWidth(QStringView(m_window.text()).first(m_window.start()), font)
                                     >= reckonedWidth(text, font);
    // The field keeps its scroll from the line's start, so that what the change puts in ends as much further back than
    // what it took away as it narrows the line.
    const qsizetype removedEnd = change.at + change.removed.size();
    const auto changeEnd = changes && !turns && !m_rightToLeft && m_window.holds(removedEnd)
                               ? std::optional(Stood{change.at + change.inserted.size(),
                                                     along(m_window.inWindow(removedEnd)) - m_scroll - narrower})
                               : std::nullopt;
    const bool holds = !changes || m_window.change(change);
    const bool staysParked = m_parked == cursor && !changes && !turns;
    if (!staysParked)
        m_parked.reset();
    const bool moves =
        !staysParked && (!holds || !m_window.holds(cursor) || m_window.isNearEdge(cursor - m_window.start()));
    m_moving = true;
    if ((changes || turns) && (holds || !moves))
        showPiece();
    if (moves)
        move(cursor, holds ? text.size() : change.at, shift, text.size() - change.at, leavesEnd, changeEnd,
             stoodPastEnd);
    QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, toInput(anchor)), Q_ARG(int, toInput(cursor)));
    m_moving = false;
    // The field scrolls once for a change, which it tells by several signals, each of which comes here. Its rule
    // need not give the same again: a cursor scrolled to the edge can then bring in the line's end. A change that
    // leaves the line as wide can still move the cursor along it, where runs of both directions meet.
    if (edited || changes || moves || turns || m_scrolledFor != std::pair{qsizetype(cursor), lineWidth()})
        scrollToCursor();
}

/// The input lays its line out in the direction of its own first letter that has one, which must be the whole text's:
/// a mark of that direction goes before a window whose first letter goes the other way.
void LineWindow::showPiece()
{
    const Qt::LayoutDirection whole = directionOf(fieldText());
    // As the line turns about, the field keeps its scroll from the left, which from where the line starts turns about
    // too; so the line can stand after the view's start, as the field's own can then.
    if ((whole == Qt::RightToLeft) != m_rightToLeft) {
        m_scroll = -m_scroll;
        m_standsAfter = m_scroll < 0;
    }
    m_rightToLeft = whole == Qt::RightToLeft;
    m_mark = whole != Qt::LayoutDirectionAuto && directionOf(m_window.piece()) != whole ? 1 : 0;
    const QChar mark = m_rightToLeft ? QChar(0x200F) : QChar(0x200E);
    m_input->setProperty("text", m_mark > 0 ? mark + m_window.piece() : m_window.piece());
}

int LineWindow::toInput(qsizetype place) const
{
    return m_window.inWindow(place) + m_mark;
}

qsizetype LineWindow::fromInput(int position) const
{
    return m_window.start() + std::max(position - m_mark, 0);
}

double LineWindow::lineWidth() const
{
    return m_input->property("contentWidth").toDouble();
}

/// How far along the input's line a place of the window stands, from the side where the line starts: its left, or its
/// right in a line that reads right to left. The field keeps its scroll from that side, so that a line growing at its
/// far end leaves the view where it is.
double LineWindow::along(int place) const
{
    QRectF rectangle;
    QMetaObject::invokeMethod(m_input, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                              Q_ARG(int, place + m_mark));
    return m_rightToLeft ? lineWidth() - rectangle.x() : rectangle.x();
}

/// Moves the window about the cursor. The scroll, kept from the window's start, is measured again from the new start,
/// by how far along each window's line a place that both hold stands, or else by the text between the two starts in
/// whichever window holds it, as long as the input measures that text as it stood when the scroll was taken, which it
/// does up to kept; a window that jumps leaves the cursor out of the view on the side it went.
void LineWindow::move(int cursor, qsizetype kept, std::optional<Shift> shift, qsizetype after, bool leavesEnd,
                      std::optional<Stood> changeEnd, bool stoodPastEnd)
{
    // The field keeps its scroll from where the line starts, so that the window's text goes on past it by as much as
    // the change before it widened the line.
    if (shift) {
        kept = fieldText().size();
        m_scroll -= shift->width;
    }
    const qsizetype places = shift ? shift->places : 0;
    const bool wasGood = kept == fieldText().size();
    const bool wasRightToLeft = m_rightToLeft;
    const double scrollBefore = m_scroll;
    const int startBefore = int(m_window.start() + places);
    const int endBefore = int(m_window.end() + places);
    // The window shows the line's end, where the view stays, and the cursor out of sight before it until a key moves
    // it from there; the field's rule for a line that reads right to left brings the cursor into view all the same.
    if (leavesEnd && !m_rightToLeft && cursor + TextWindow::reach < fieldText().size()) {
        m_window.centreOn(fieldText().size());
        if (!m_window.holds(cursor)) {
            park(cursor);
            return;
        }
    }
    m_window.centreOn(cursor);
    const int start = m_window.start();
    const bool measures = wasGood || startBefore <= kept;
    const bool inOld = measures && start > startBefore && start <= std::min<qsizetype>(endBefore, kept);
    const bool inNew = measures && !inOld && startBefore >= start && startBefore <= m_window.end();
    // Measured where both windows lay out alike: a window's first runs can read otherwise than in the whole line.
    const std::optional<qsizetype> steady =
        (inOld || inNew) && directionOf(fieldText()) == (wasRightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
            ? steadyPlace(fieldText(), std::max<qsizetype>(start, startBefore),
                          std::min<qsizetype>({endBefore, m_window.end(), kept}), wasRightToLeft)
            : std::nullopt;
    const double steadyBefore = steady ? along(int(*steady - startBefore)) : 0;
    if (inOld && !steady)
        m_scroll -= along(start - startBefore) - along(0);
    showPiece();
    if (steady) {
        m_scroll += along(m_window.inWindow(*steady)) - steadyBefore;
    } else if (inNew) {
        m_scroll += along(startBefore - start) - along(0);
    } else if (!inOld) {
        const double at = along(m_window.inWindow(cursor));
        // A cursor before both the window and the change went back; where one after the change stood is not known.
        // A line that turns about keeps the field's scroll from the left, which, a view or more along the line that it
        // turned from, takes the cursor to the far edge of the view.
        const bool turnsFromFar =
            wasRightToLeft != m_rightToLeft && (startBefore > 0 || std::abs(scrollBefore) >= viewWidth());
        // One after the change went back too where it stands much nearer the change than the window stood: letters
        // differ in width by far less than that.
        const bool farBefore = kept < startBefore && (cursor - kept) * 8 < startBefore - kept;
        const bool onwards = turnsFromFar || cursor > endBefore
                             || (!wasGood && (cursor >= startBefore || (cursor > kept && !farBefore)));
        // A change that leaves much less after it than stood between it and the window, or than the view stood into
        // the window, leaves the field's scroll past the line's new end, which the field's rule then brings to the
        // view's right edge; not that of a line that read right to left, which stood on the other side.
        const bool leftPastEnd =
            after >= 0 && !m_rightToLeft && !wasRightToLeft && m_window.atEnd() && kept < startBefore
            && (after * 8 < startBefore - kept
                || (m_window.holds(kept) && scrollBefore >= lineWidth() - along(m_window.inWindow(kept))));
        // From a scroll past the end of a line that turned to read right to left, the rule brings the view no nearer
        // than it is wider than the view, past its start; a window that holds only a part of the line cannot show so
        // far, and its view comes to the cursor.
        const bool turnedPastEnd = stoodPastEnd && m_rightToLeft && m_window.start() == 0 && m_window.atEnd();
        // Where the new window holds the end of what the change put in, the view starts as far before it as that
        // stands from the view's start; the field's rule then scrolls from there.
        const bool measuredThrough = changeEnd && !turnsFromFar && !m_rightToLeft && m_window.holds(changeEnd->place);
        m_scroll = leftPastEnd || leavesEnd ? lineWidth()
                   : turnedPastEnd          ? -lineWidth() - viewWidth()
                   : measuredThrough        ? along(m_window.inWindow(changeEnd->place)) - changeEnd->x
                   : onwards                ? at - viewWidth()
                   : m_rightToLeft          ? at
                                            : at + 0.001;
    }
}

/// The window about a place, with the view past it on the side where the line ends, which the field's rule then
/// brings back to the cursor, or to the line's end for a cursor before the window.
void LineWindow::holdPast(qsizetype place, int cursor)
{
    m_window.centreOn(place);
    showPiece();
    m_scroll = lineWidth();
    m_moving = true;
    QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, toInput(anchorOf(m_field))), Q_ARG(int, toInput(cursor)));
    m_moving = false;
}

/// The window shows the line's end, and the cursor stays before it.
void LineWindow::park(int cursor)
{
    holdPast(fieldText().size(), cursor);
    m_parked = cursor;
}

/// The input moves by its own cursor, which must first be in its window: a cursor left before it takes the window
/// there, with the view still past it, so that the field's rule brings it to the view's edge as the key moves it. A
/// key that moves nothing leaves the view where it was, as it leaves the field's own.
void LineWindow::inputTakes(const std::function<void()> &action)
{
    if (!m_parked) {
        action();
        return;
    }
    const int cursor = *std::exchange(m_parked, std::nullopt);
    const int anchor = anchorOf(m_field);
    const QString text = fieldText();
    holdPast(cursor, cursor);
    action();
    if (intOf(m_field, "cursorPosition") == cursor && anchorOf(m_field) == anchor && fieldText() == text) {
        park(cursor);
        scrollToCursor();
    }
}

double LineWindow::viewWidth() const
{
    return std::max(0.0, m_field->width() - m_field->property("leftPadding").toDouble()
                             - m_field->property("rightPadding").toDouble());
}

/// Scrolls the input's line about the cursor as the field would scroll the whole line.
void LineWindow::scrollToCursor()
{
    const int cursor = intOf(m_field, "cursorPosition");
    if (m_parked != cursor)
        m_parked.reset();
    if (m_parked) {
        // The field's rule for a cursor before the view, which stands past the line's end.
        m_scrolledFor = {cursor, lineWidth()};
        m_scroll = m_shift = std::max(lineWidth() - viewWidth(), 0.0);
    } else {
        scrollTo(m_window.inWindow(cursor));
    }
    // Told each time, since a moved window changes the scroll without telling it.
    emit scrollChanged();
}

/// Scrolls as the field does with its cursor at a place of the window.
void LineWindow::scrollTo(int place)
{
    m_scrolledFor = {m_window.start() + place, lineWidth()};
    const double at = along(place);
    const double used = m_window.atEnd() ? std::max(lineWidth(), at) : std::numeric_limits<double>::infinity();
    const bool fits = m_window.start() == 0 && m_window.atEnd() && used <= viewWidth();
    m_scroll = fits ? 0 : scrolledTo(m_scroll, at, viewWidth(), used, m_rightToLeft);
    // The field's rule keeps such a line there while the cursor stands at the view's far edge, as typing at the line's
    // start keeps it.
    m_standsAfter = m_standsAfter && m_scroll < 0;
    // The whole line scrolls back past its start only as it turns about.
    if (m_window.start() == 0 && !m_standsAfter)
        m_scroll = std::max(m_scroll, 0.0);
    // The input's line moves by its left end.
    m_shift = fits || !m_rightToLeft ? m_scroll : lineWidth() - viewWidth() - m_scroll;
}

/// What the input did with a key or the mouse, the field does too: its Undo has the change, and a selection whose
/// anchor lies past the window keeps it, as long as the input's selection starts there. Only once the input is
/// done, since it tells its cursor before its selection.
void LineWindow::pull()
{
    if (!isReady() || !m_windowed)
        return;
    QString shown = m_input->property("text").toString();
    // Without its mark, if the input kept it.
    if (m_mark > 0 && !shown.isEmpty() && shown.front().category() == QChar::Other_Format)
        shown.remove(0, m_mark);
    const TextChange change = m_window.edit(shown);
    const bool edits = !change.removed.isEmpty() || !change.inserted.isEmpty();
    // The input edits by itself only as Delete does, or an input method.
    const bool deletes = edits && change.inserted.isEmpty();
    if (deletes && !std::exchange(m_deletes, true) && !std::exchange(m_joinsDelete, false))
        part();
    else if (edits && !deletes)
        endDeleting();
    m_moving = true;
    if (!change.removed.isEmpty()) {
        QMetaObject::invokeMethod(m_field, "remove", Q_ARG(int, int(change.at)),
                                  Q_ARG(int, int(change.at + change.removed.size())));
    }
    if (!change.inserted.isEmpty())
        QMetaObject::invokeMethod(m_field, "insert", Q_ARG(int, int(change.at)), Q_ARG(QString, change.inserted));
    const int cursor = intOf(m_input, "cursorPosition");
    const int anchor = anchorOf(m_input);
    const int fieldAnchor = anchorOf(m_field);
    const bool keepsAnchor = !m_window.holds(fieldAnchor) && anchor != cursor && anchor == toInput(fieldAnchor);
    if (fromInput(cursor) != intOf(m_field, "cursorPosition")) {
        // As the field's own moves, which end its Undo step.
        m_field->setProperty("cursorPosition", int(fromInput(cursor)));
        m_deletes = false;
    }
    const bool selectsAll = std::exchange(m_selectsAll, false);
    if (selectsAll)
        QMetaObject::invokeMethod(m_field, "selectAll");
    else
        QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, keepsAnchor ? fieldAnchor : int(fromInput(anchor))),
                                  Q_ARG(int, int(fromInput(cursor))));
    // A selection that the field is given is one that it tells, even where it held the same untold.
    m_untold = false;
    m_moving = false;
    noteChange();
    // A third click takes the field's cursor to its end, where a drag from it goes on. Otherwise the field scrolls
    // once for each move of its cursor, which its moves on the way may have done already.
    if (!m_isPressed || selectsAll)
        show(edits);
    else if (edits || m_scrolledFor != std::pair{fromInput(cursor), lineWidth()})
        scrollToCursor();
    if (edits)
        QMetaObject::invokeMethod(m_field, "textEdited");
    // The input offers its part of a selection as the X selection as the button goes up; the field's own offers all.
    if (std::exchange(m_offersSelection, false) && QGuiApplication::clipboard()->supportsSelection()) {
        if (const QString selected = m_field->property("selectedText").toString(); !selected.isEmpty())
            QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
    }
}

/// Ends the field's Undo step, as a move of its cursor does, the only way that it has to be told.
void LineWindow::part()
{
    if (fieldText().isEmpty())
        return;
    const int cursor = intOf(m_field, "cursorPosition");
    const int anchor = anchorOf(m_field);
    m_moving = true;
    m_field->setProperty("cursorPosition", cursor > 0 ? cursor - 1 : cursor + 1);
    QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, anchor), Q_ARG(int, cursor));
    m_moving = false;
}

/// The field's Delete is a step of its own in its Undo, which goes on while Delete does. The input's, made in the
/// field by its remove, is a step of another kind, which the field would join to the next change or the last.
void LineWindow::endDeleting()
{
    if (std::exchange(m_deletes, false))
        part();
}

/// Whether a press now can be a third click, as soon after the first of the double clicks that came close together.
bool LineWindow::awaitsThirdClick() const
{
    return m_doubleClick.isValid()
           && !m_doubleClick.hasExpired(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

/// A press soon after a double click, near it, selects all, as the field's own third click does; the input's selects
/// only its window.
bool LineWindow::isThirdClick(const QMouseEvent *press) const
{
    return press->button() == Qt::LeftButton && m_input->property("selectByMouse").toBool() && awaitsThirdClick()
           && (press->scenePosition() - m_doubleClickAt).manhattanLength()
                  < QGuiApplication::styleHints()->startDragDistance();
}

/// The input takes a press near its double click on its own line for a third click and selects its window, where the
/// line has scrolled under the view since; the field's own measures near in its view. Where only the input took it so,
/// the press goes where a press goes, from the anchor that the input had.
std::optional<int> LineWindow::pressAsField(const QMouseEvent *press, int anchor)
{
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    if (!awaitsThirdClick() || !m_input->property("selectByMouse").toBool()
        || (press->position() - m_doubleClickOnLine).manhattanLength() >= distance
        || (press->scenePosition() - m_doubleClickAt).manhattanLength() < distance)
        return std::nullopt;
    // The input tells its place at a point to QML alone.
    QJSEngine *engine = qjsEngine(m_input);
    QJSValue input = engine->toScriptValue(static_cast<QObject *>(m_input));
    const int place =
        input.property("positionAt").callWithInstance(input, {press->position().x(), press->position().y()}).toInt();
    if (press->modifiers() & Qt::ShiftModifier)
        QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, anchor), Q_ARG(int, place));
    else
        m_input->setProperty("cursorPosition", place);
    return place;
}

/// The input finds a double-clicked word in its window only; one that goes on past an edge of the window is selected
/// whole, as the field's own selects it.
void LineWindow::selectWholeWord()
{
    const int start = intOf(m_field, "selectionStart");
    const int end = intOf(m_field, "selectionEnd");
    if (start == end)
        return;
    const QString text = fieldText();
    const qsizetype from = start == m_window.start() ? wordEndFrom(text, start, false) : start;
    const qsizetype to = end == m_window.end() ? wordEndFrom(text, end, true) : end;
    if (from == start && to == end)
        return;
    m_moving = true;
    QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, int(from)), Q_ARG(int, int(to)));
    m_moving = false;
    show();
}

bool LineWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isReady())
        return false;
    if (watched == m_input) {
        if (m_isDelivering)
            return false;
        auto *mouse = dynamic_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!m_isLettingGo && holdPress(mouse))
                return true;
            pressInput(mouse);
            break;
        case QEvent::MouseButtonDblClick:
            letPressGo();
            // As the field's own and the input time a third click from the first of double clicks close together.
            if (!awaitsThirdClick()) {
                m_doubleClick.start();
                m_doubleClickAt = mouse->scenePosition();
                m_doubleClickOnLine = m_input->mapFromScene(mouse->scenePosition());
            }
            m_isPressed = true;
            m_field->forceActiveFocus(Qt::MouseFocusReason);
            // The second press, let go, can have scrolled the line as the field's own scrolls its view.
            deliverWhereNow(mouse);
            return true;
        case QEvent::MouseButtonRelease:
            letPressGo();
            m_isPressed = false;
            if (pasteFromSelection(mouse))
                return true;
            m_offersSelection = mouse->button() == Qt::LeftButton;
            break;
        case QEvent::UngrabMouse:
            m_heldPress.reset();
            m_isPressed = false;
            break;
        case QEvent::MouseMove:
            if (m_heldPress
                && std::abs(int(mouse->position().x() - m_heldPress->position.x()))
                       > QGuiApplication::styleHints()->startDragDistance())
                letPressGo();
            // Before its press, or after a press held too long, the field takes a move for nothing.
            if (m_heldPress || !m_isPressed)
                return true;
            // The press let go can have scrolled the line under the mouse since the move was placed on it.
            deliverWhereNow(mouse);
            return true;
        default:
            return false;
        }
        deliver(event);
        return true;
    }
    if (watched != m_field)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // For this key's change alone.
        m_takesBack = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
        m_toldWhileTakingBack = false;
        if (m_takesBack)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_takesBack = false;
                    keepCursorInText();
                },
                Qt::QueuedConnection);
    }
    if (!m_windowed)
        return pressShort(event);
    if (auto *mouse = dynamic_cast<QMouseEvent *>(event))
        return passToInput(mouse);
    if (event->type() == QEvent::InputMethod) {
        // A field that shows nothing takes no input method: its input takes it, and the field makes the change.
        QCoreApplication::sendEvent(m_input, event);
        pull();
        return true;
    }
    return event->type() == QEvent::KeyPress && press(static_cast<QKeyEvent *>(event));
}

/// The input takes a mouse event now, and the field follows at once, as its own would, so that the line has scrolled
/// before the next move comes.
void LineWindow::deliver(QEvent *event)
{
    const int anchor = anchorOf(m_input);
    const qsizetype passedBefore = m_passedBy.size();
    m_isDelivering = true;
    QCoreApplication::sendEvent(m_input, event);
    // What the input's own third click passed by is none of the field's.
    if (event->type() == QEvent::MouseButtonPress) {
        if (const std::optional<int> placed = pressAsField(static_cast<QMouseEvent *>(event), anchor)) {
            m_passedBy.resize(passedBefore);
            m_passedBy << std::max(*placed - m_mark, 0);
        }
    }
    m_isDelivering = false;
    const QList<int> passed = std::exchange(m_passedBy, {});
    for (const int place : passed)
        scrollTo(place);
    if (!passed.isEmpty())
        emit scrollChanged();
    pull();
    if (event->type() == QEvent::MouseButtonDblClick)
        selectWholeWord();
}

/// As deliver, at the place of the input's line that now lies under the mouse, which an event placed before the line
/// scrolled misses.
void LineWindow::deliverWhereNow(QMouseEvent *mouse)
{
    const QPointF at = m_input->mapFromScene(mouse->scenePosition());
    if (at == mouse->position()) {
        deliver(mouse);
        return;
    }
    QMouseEvent moved(mouse->type(), at, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                      mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    deliver(&moved);
    mouse->setAccepted(moved.isAccepted());
}

/// The field's own Redo of a Delete, among the steps that the layer's edits file, can leave its cursor past the end of
/// its text, where typing would put spaces before what is typed: the cursor goes to the end, where Qt's field's own
/// Redo leaves it. Only once the field is done, since it tells a Redo of a long removal so on its way.
void LineWindow::keepCursorInText()
{
    const int end = int(fieldText().size());
    if (intOf(m_field, "cursorPosition") > end)
        m_field->setProperty("cursorPosition", end);
}

/// The field's own left press waits, as one that may be held would, until the mouse goes further than a drag starts
/// or the button goes up; held longer than that, it is dropped, and the field moves nothing.
bool LineWindow::holdPress(QMouseEvent *press)
{
    if (!(press->buttons() & Qt::LeftButton))
        return false;
    // Its points are shared with the events that follow, which move them: the press keeps its own.
    m_heldPress = {press->position(), press->scenePosition(), press->globalPosition(), press->button(),
                   press->buttons(),  press->modifiers(),     press->pointingDevice()};
    m_held.start();
    press->accept();
    return true;
}

void LineWindow::letPressGo()
{
    const std::optional<HeldPress> held = std::exchange(m_heldPress, std::nullopt);
    if (!held || m_held.elapsed() >= QGuiApplication::styleHints()->mousePressAndHoldInterval())
        return;
    QMouseEvent press(QEvent::MouseButtonPress, held->position, held->scenePosition, held->globalPosition, held->button,
                      held->buttons, held->modifiers, held->device);
    m_isLettingGo = true;
    QCoreApplication::sendEvent(m_input, &press);
    m_isLettingGo = false;
}

void LineWindow::pressInput(const QMouseEvent *press)
{
    m_joinsDelete = false;
    m_selectsAll = isThirdClick(press);
    m_isPressed = true;
    m_field->forceActiveFocus(Qt::MouseFocusReason);
}

/// Where the input's line stands after the start of the view, the field lies bare before it: what the mouse does there
/// goes on to the input, as to the field's own line.
bool LineWindow::passToInput(QMouseEvent *mouse)
{
    QMouseEvent passed(mouse->type(), m_input->mapFromItem(m_field, mouse->position()), mouse->scenePosition(),
                       mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                       mouse->pointingDevice());
    QCoreApplication::sendEvent(m_input, &passed);
    mouse->setAccepted(passed.isAccepted());
    return true;
}

/// A paste that makes a short text long: the field must not lay it out.
bool LineWindow::pressShort(const QEvent *event)
{
    if (masks() || isReadOnly())
        return false;
    QClipboard::Mode mode = QClipboard::Clipboard;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<const QMouseEvent *>(event)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        mode = QClipboard::Selection;
    } else if (event->type() != QEvent::KeyPress
               || !static_cast<const QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        return false;
    }
    // After its Undo, the field can hold a selection that it does not tell, which its paste replaces all the same.
    const qsizetype selected = m_field->property("selectedText").toString().size();
    const qsizetype after = fieldText().size() - selected + QGuiApplication::clipboard()->text(mode).size();
    if (after > TextWindow::longest) {
        takeFieldsScroll();
        setWindowed(true);
    }
    return false;
}

/// The X selection's paste goes into the field, at the place under the mouse.
bool LineWindow::pasteFromSelection(QMouseEvent *release)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (release->button() != Qt::MiddleButton || isReadOnly() || !clipboard->supportsSelection())
        return false;
    // The press put the input's cursor where it was, as the field's own press puts its own, and the field pastes
    // there, where the line may since have scrolled.
    // The field's cursor is moved as by its own click, which parts the paste from the edit before it in its Undo.
    const int at = int(fromInput(intOf(m_input, "cursorPosition")));
    endDeleting();
    m_moving = true;
    m_field->setProperty("cursorPosition", at);
    // The field's insert puts even nothing in its Undo.
    const QString pasted = clipboard->text(QClipboard::Selection);
    if (!pasted.isEmpty())
        QMetaObject::invokeMethod(m_field, "insert", Q_ARG(int, at), Q_ARG(QString, pasted));
    m_pastedSelection = !pasted.isEmpty();
    m_moving = false;
    show();
    if (!pasted.isEmpty())
        QMetaObject::invokeMethod(m_field, "textEdited");
    release->accept();
    return true;
}

/// Ctrl+Backspace and Ctrl+Delete take away the selection, if any, with the rest of the word before or after the
/// cursor, which only the input's layout finds: the input goes there by its own word move, whose keys follow its
/// direction.
void LineWindow::deleteToWord(bool backwards)
{
    const int cursor = intOf(m_field, "cursorPosition");
    const int anchor = anchorOf(m_field);
    m_moving = true;
    m_input->setProperty("cursorPosition", toInput(cursor));
    QKeyEvent move(QEvent::KeyPress, backwards != m_rightToLeft ? Qt::Key_Left : Qt::Key_Right, Qt::ControlModifier);
    QCoreApplication::sendEvent(m_input, &move);
    const int reached = int(fromInput(intOf(m_input, "cursorPosition")));
    m_moving = false;
    if (reached == cursor && anchor == cursor)
        return;
    // The field's own moves its cursor there first, which ends its Undo step and scrolls the line there.
    if (reached != cursor) {
        part();
        scrollTo(m_window.inWindow(reached));
    }
    if (anchor == cursor) {
        // The field's remove keeps the cursor from before, which its Undo brings back, as after its own.
        QMetaObject::invokeMethod(m_field, "remove", Q_ARG(int, std::min(cursor, reached)),
                                  Q_ARG(int, std::max(cursor, reached)));
        QMetaObject::invokeMethod(m_field, "textEdited");
        return;
    }
    // As the field's own, which moves the cursor on, keeps the anchor and deletes what is then selected; the remove
    // keeps the selection from before for its Undo, as the field's own does.
    if (anchor == reached) {
        // Deleting nothing, the field's own still files the selection that it had, and a Delete right after joins
        // that step of its Undo.
        QMetaObject::invokeMethod(m_field, "insert", Q_ARG(int, cursor), Q_ARG(QString, QString()));
        QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, anchor), Q_ARG(int, reached));
        m_joinsDelete = true;
        return;
    }
    // The field's own scrolls once, for where the cursor ends, not for where its remove leaves it on the way.
    const int from = std::min(anchor, reached);
    m_moving = true;
    QMetaObject::invokeMethod(m_field, "remove", Q_ARG(int, from), Q_ARG(int, std::max(anchor, reached)));
    QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, from), Q_ARG(int, from));
    m_moving = false;
    show();
    QMetaObject::invokeMethod(m_field, "textEdited");
}

/// The field ignores Left and Right that would go off its end while it tells no selection, which after its Undo it
/// can hold all the same.
bool LineWindow::goesOffEnd(const QKeyEvent *key) const
{
    if (!m_untold || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right))
        return false;
    const int cursor = intOf(m_field, "cursorPosition");
    return (key->key() == Qt::Key_Right) != m_rightToLeft ? cursor == fieldText().size() : cursor == 0;
}

bool LineWindow::press(QKeyEvent *key)
{
    if (isFieldsOwn(key))
        return false;
    if (m_takesBack && !isReadOnly() && takesBackItself(key->matches(QKeySequence::Undo))) {
        takeBack(key->matches(QKeySequence::Undo));
        key->accept();
        return true;
    }
    if (goesOffEnd(key)) {
        key->ignore();
        return true;
    }
    const int start = intOf(m_field, "selectionStart");
    const int end = intOf(m_field, "selectionEnd");
    // The field's own removal ends the step of the X selection's paste, which its own paste files as typing.
    const bool erases = key->matches(QKeySequence::Delete) || key->matches(QKeySequence::Cut)
                        || (key->key() == Qt::Key_Backspace && !(key->modifiers() & ~Qt::ShiftModifier));
    if (m_pastedSelection && !isReadOnly()
        && (erases || key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord))) {
        m_pastedSelection = false;
        part();
    }
    if (start != end || !(key->matches(QKeySequence::Delete) || key->matches(QKeySequence::Cut))) {
        if (changesText(key, start != end))
            endDeleting();
        static constexpr int held[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr};
        if (std::ranges::find(held, key->key()) == std::end(held))
            m_joinsDelete = false;
    }
    // The field's own Delete, Backspace or Cut of a selection is a step that the input's Delete right after joins, as
    // the field's own Delete would.
    if (start != end && erases && !isReadOnly())
        m_joinsDelete = true;
    // The field gives nothing to the clipboard while it shows nothing.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) {
        const bool cuts = key->matches(QKeySequence::Cut) && !isReadOnly();
        if (start != end) {
            QGuiApplication::clipboard()->setText(fieldText().sliced(start, end - start));
            // The field's own Delete, so that its Undo selects the text again, as after its own Cut.
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            if (cuts)
                QCoreApplication::sendEvent(m_field, &erase);
        } else if (cuts) {
            // With nothing selected the field's Cut deletes the next character, as Delete does.
            inputTakes([this] {
                QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QCoreApplication::sendEvent(m_input, &erase);
                pull();
            });
        }
        key->accept();
        return true;
    }
    const bool backwards = key->matches(QKeySequence::DeleteStartOfWord);
    if (backwards || key->matches(QKeySequence::DeleteEndOfWord)) {
        if (!isReadOnly())
            inputTakes([this, backwards] { deleteToWord(backwards); });
        key->accept();
        return true;
    }
    if (!movesByLayout(key, start != end))
        return false;
    inputTakes([this, key] {
        QCoreApplication::sendEvent(m_input, key);
        pull();
    });
    key->accept();
    return true;
}

} // namespace zavo
