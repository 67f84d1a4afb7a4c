#include "app/controls/AreaWindow.h"
#include "app/controls/TextWindow.h"
#include "tests/support/app/EditorTwin.h"
#include "tests/support/app/EventClock.h"
#include "tests/support/app/ShownSelection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zavo::test {
namespace {

using Kind = EditorTwin::Kind;

/// Two words of Hebrew and one of Arabic, which read right to left.
const QString hebrew = QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
const QString arabic = QString::fromUtf16(u"\u0645\u0628\u064A\u0639\u0627\u062A");

/// Prose in paragraphs of many lengths, in the line ends of the given kind.
QString prose(qsizetype length, const QString &lineEnd = "\n")
{
    static const QStringList words{"alder", "finch", "espresso", "beans", "a", "sales", "of", "customer", "the"};
    QString text;
    for (int word = 0; text.size() < length; ++word) {
        text += words[(word * 7 + word / 3) % words.size()];
        text += word % 97 == 96 ? lineEnd : word % 41 == 40 ? lineEnd + lineEnd : QString(" ");
    }
    return text.first(length);
}

/// The same, as one line for a field.
QString oneLine(qsizetype length)
{
    return prose(length).replace('\n', ' ');
}

/// One line with a word of Hebrew every few words, whose runs each read right to left.
QString mixedLine(qsizetype length)
{
    QString line = oneLine(length);
    for (qsizetype at = 20; at + 4 <= line.size(); at += 40)
        line.replace(at, 4, QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"));
    return line;
}

/// Lines that wrap otherwise as the whole text runs right to left, after a Hebrew start.
QString turningLines()
{
    const QString line = QString::fromUtf16(u"ZAVO the e\u0301t\u0308e\u0323\u0302, \u05E9\u05DC\u05D5\u05DD "
                                            u"\u05E2\u05D5\u05DC\u05DD, 1,250.75 ann\u00E9e Q3, 1,250.75 margin "
                                            u"\U0001F647\U0001F4C8\n");
    return QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD\n") + line.repeated(200);
}

/// Mixed text with pictographs, whose lines stand otherwise high as its paragraph runs right to left.
QString pictographLine()
{
    return QString::fromUtf16(
               u"%1 Stra\u00DFe a 1,250.75 %1 margin the order ZAVO Stra\u00DFe 1,250.75 "
               u"\U0001F629\U0001F4C8 %2 the Q3 %1 order ann\u00E9e customer \U0001F60E\U0001F4C8 "
               u"Stra\u00DFe %2 order ZAVO ZAVO \U0001F611\U0001F4C8 ZAVO order %2 Stra\u00DFe ann\u00E9e "
               u"margin ")
        .arg(arabic, hebrew);
}

/// A paragraph of many scripts whose lines stand a little taller as it runs left to right than right to left.
QString tallerLeftToRight()
{
    const QString marks = QString::fromUtf16(u"e\u0301t\u0308e\u0323\u0302");
    return QString::fromUtf16(
               u"%1 order ZAVO, sales customer %3 %3 %3 %3 %1 \U0001F611\U0001F4C8 %2 order sales order "
               u"ZAVO, Q3 1,250.75 ann\u00E9e 1,250.75 %1, ZAVO 1,250.75, order %3 Q3 sales of %2 customer "
               u"of Stra\u00DFe a Q3 %1 %2 customer order, of %3 customer %3, of %3 1,250.75, "
               u"\U0001F62E\U0001F4C8")
        .arg(hebrew, arabic, marks);
}

void paste(EditorTwin &twin, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    twin.key(Qt::Key_V, Qt::ControlModifier);
}

/// Typing at the start of a long field, and a long paste after it, which Qt's field takes back a character at a time,
/// each moving all the text after it.
void typeAndPasteAtTheStart(EditorTwin &twin)
{
    twin.key(Qt::Key_Home);
    twin.type("ab");
    paste(twin, oneLine(60'000));
}

/// A paste of a field's whole text at its start, taken back from its end, which leaves the line much narrower than
/// the field had scrolled along it.
void undoAPasteAtTheStartFromTheEnd(EditorTwin &twin)
{
    twin.key(Qt::Key_Home);
    paste(twin, twin.reference().text);
    twin.key(Qt::Key_End);
    twin.key(Qt::Key_Z, Qt::ControlModifier);
}

/// A long field that reads right to left, whose end, a view and more wide, reads left to right.
QString turnedByDeleting()
{
    return hebrew + " " + oneLine(30'000) + " " + hebrew + " " + oneLine(200);
}

/// Words that read right to left, so many times.
QString turningToRightToLeft(int times)
{
    return (hebrew + " " + arabic + " ").repeated(times);
}

/// All but the end of the line deleted from the end's view, which turns the line about.
void deleteAllButTheEnd(EditorTwin &twin)
{
    twin.key(Qt::Key_A, Qt::ControlModifier);
    twin.click({100, 20}, Qt::ShiftModifier);
    twin.key(Qt::Key_Backspace);
}

/// Typing over all of a text and its Undo; and then, if asked, its Redo and the Undo again.
std::function<void(EditorTwin &)> typeOverAllAndUndo(const QString &typed, bool redoes = false)
{
    return [=](EditorTwin &twin) {
        twin.key(Qt::Key_A, Qt::ControlModifier);
        twin.type(typed);
        twin.key(Qt::Key_Z, Qt::ControlModifier);
        if (redoes) {
            twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            twin.key(Qt::Key_Z, Qt::ControlModifier);
        }
    };
}

struct Case
{
    const char *name;
    Kind kind;
    QSize size;
    QString text;
    std::function<void(EditorTwin &)> steps;
    /// After an Undo, which Qt's control may group otherwise: the text before the last change.
    std::optional<QString> undone;
};

class EditorWindowTest : public testing::TestWithParam<Case>
{
};

/// Each ends as Qt's own control holding the whole text ends.
TEST_P(EditorWindowTest, EndsAsQtsOwnControl)
{
    const Case &given = GetParam();
    EditorTwin twin(given.kind, given.size);
    twin.setText(given.text);
    TimedApplication::takeLongest();
    given.steps(twin);
    if (given.undone)
        EXPECT_EQ(twin.ours().text, *given.undone);
    else
        EXPECT_EQ(twin.ours(), twin.reference());
    EXPECT_LT(TimedApplication::takeLongest(), 250);
}

const QSize note{480, 150};
const QSize message{1000, 700};
const QSize wide{1000, 600};
const QSize field{480, 40};

void repeat(int times, const std::function<void()> &step)
{
    for (int time = 0; time < times; ++time)
        step();
}

/// Two long words joined by what may part them, the second longer than the editors' windows reach from its end.
QString joinedWords(const QString &joint)
{
    return "a " + QString(14'000, u'x') + joint + QString(11'000, u'y') + " b";
}

/// Typing over the word at a place, double-clicked from the end of the text.
std::function<void(EditorTwin &)> typeOverDoubleClicked(QPoint at)
{
    return [at](EditorTwin &twin) {
        twin.key(Qt::Key_End, Qt::ControlModifier);
        twin.key(Qt::Key_Left);
        twin.key(Qt::Key_Left);
        twin.doubleClick(at);
        twin.type("q");
    };
}

/// A double click near the end of a long note, then all of the note pasted at its end, which moves the window.
void doubleClickAndMoveTheWindow(EditorTwin &twin)
{
    twin.key(Qt::Key_End, Qt::ControlModifier);
    twin.doubleClick({124, 16});
    twin.key(Qt::Key_A, Qt::ControlModifier);
    twin.key(Qt::Key_C, Qt::ControlModifier);
    twin.key(Qt::Key_End, Qt::ControlModifier);
    twin.key(Qt::Key_V, Qt::ControlModifier);
}

void typeBeforeADoubleClickedWordAndShiftClickIt(EditorTwin &twin, bool movesTheWindow)
{
    twin.doubleClick({150, 52});
    twin.key(Qt::Key_Home);
    twin.type("xyz");
    if (movesTheWindow) {
        twin.key(Qt::Key_End, Qt::ControlModifier);
        twin.key(Qt::Key_Home, Qt::ControlModifier);
    }
    twin.click({170, 52}, Qt::ShiftModifier);
    twin.key(Qt::Key_Down);
}

QString longParagraph()
{
    return "a\n" + oneLine(30'000) + "\nb";
}

/// A click, and typing where it put the cursor, which shows where the click landed.
void typeAt(EditorTwin &twin, QPoint at, const QString &text)
{
    twin.click(at);
    twin.type(text);
}

/// An edit near the start of a long field, a key that takes the view to its end, Undo, and typing at a click, which
/// shows where the Undo left the view.
std::function<void(EditorTwin &)> undoFromTheEnd(const std::function<void(EditorTwin &)> &edit, QKeyCombination toEnd,
                                                 QPoint at)
{
    return [=](EditorTwin &twin) {
        twin.key(Qt::Key_Home);
        edit(twin);
        twin.key(toEnd.key(), toEnd.keyboardModifiers());
        twin.key(Qt::Key_Z, Qt::ControlModifier);
        typeAt(twin, at, "q");
    };
}

/// A letter typed at the start, an edit that puts back the same text as it replaces, and so many Undos.
std::function<void(EditorTwin &)> undoAfterPuttingBackTheSame(const std::function<void(EditorTwin &)> &edit, int undos)
{
    return [=](EditorTwin &twin) {
        twin.key(Qt::Key_Home, Qt::ControlModifier);
        twin.type("x");
        edit(twin);
        repeat(undos, [&] { twin.key(Qt::Key_Z, Qt::ControlModifier); });
    };
}

/// Typing over a triple click, after going up so many lines from the end.
std::function<void(EditorTwin &)> tripleClickAfter(int lines)
{
    return [lines](EditorTwin &twin) {
        twin.key(Qt::Key_End, Qt::ControlModifier);
        repeat(lines, [&] { twin.key(Qt::Key_Up); });
        twin.doubleClick({100, 60});
        twin.click({100, 60});
        twin.type("q");
    };
}

/// Typing over a press near a double click, long after it and after what came between, which Qt's note still takes
/// for a third click: its own waits for no time.
std::function<void(EditorTwin &)> lateThirdClick(const std::function<void(EditorTwin &)> &between)
{
    return [between](EditorTwin &twin) {
        twin.key(Qt::Key_End, Qt::ControlModifier);
        repeat(300, [&] { twin.key(Qt::Key_Up); });
        twin.doubleClick({100, 60});
        between(twin);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        twin.click({103, 64});
        twin.type("q");
    };
}

/// A line end typed over the first line of a note and its line end, taken back, and made again if asked.
std::function<void(EditorTwin &)> returnOverALineAndItsEnd(bool redoes)
{
    return [redoes](EditorTwin &twin) {
        twin.key(Qt::Key_Home, Qt::ControlModifier);
        repeat(3, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
        twin.key(Qt::Key_Return);
        twin.key(Qt::Key_Z, Qt::ControlModifier);
        if (redoes)
            twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
}

/// A letter typed and erased at a click.
void typeAndEraseAtAClick(EditorTwin &twin)
{
    twin.click({100, 30});
    twin.type("x");
    twin.key(Qt::Key_Backspace);
}

/// The text area of an editor, or Qt's own itself.
QQuickItem *areaOf(QQuickItem *editor)
{
    auto areas = editor->findChildren<QQuickItem *>();
    areas.prepend(editor);
    return *std::ranges::find_if(areas, [](QQuickItem *item) { return item->inherits("QQuickTextEdit"); });
}

/// Where an editor's cursor stands in its window.
QPoint cursorPointOf(QQuickItem *editor)
{
    QQuickItem *area = areaOf(editor);
    return area->mapToScene(area->property("cursorRectangle").toRectF().center()).toPoint();
}

/// An edit, then Select All after an Undo from all selected, with what comes between, and typing at a click, which
/// shows the view.
std::function<void(EditorTwin &)> selectAllAfterAnUndoFromAll(const std::function<void(EditorTwin &)> &edit,
                                                              const std::function<void(EditorTwin &)> &between)
{
    return [edit, between](EditorTwin &twin) {
        edit(twin);
        twin.key(Qt::Key_A, Qt::ControlModifier);
        twin.key(Qt::Key_Z, Qt::ControlModifier);
        between(twin);
        twin.key(Qt::Key_A, Qt::ControlModifier);
        typeAt(twin, {100, 30}, "q");
    };
}

/// Typing, a cursor taken three lines up before it with what comes there, a wheel's turn away, Undo, and typing at a
/// click, which shows where the Undo left the view.
std::function<void(EditorTwin &)> undoAfterScrollingAwayFrom(const std::function<void(EditorTwin &)> &before,
                                                             const QString &typed = "abc")
{
    return [before, typed](EditorTwin &twin) {
        twin.click({300, 100});
        twin.type(typed);
        repeat(3, [&] { twin.key(Qt::Key_Up); });
        before(twin);
        twin.scroll(600);
        twin.key(Qt::Key_Z, Qt::ControlModifier);
        typeAt(twin, {100, 60}, "q");
    };
}

/// Backspace in a long field, then a key whose change Undo must take back alone.
std::function<void(EditorTwin &)> backspaceThen(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return [key, modifiers](EditorTwin &twin) {
        twin.key(Qt::Key_Home);
        repeat(10, [&] { twin.key(Qt::Key_Right); });
        twin.key(Qt::Key_Backspace);
        twin.key(key, modifiers);
        twin.key(Qt::Key_Z, Qt::ControlModifier);
    };
}

/// A Delete in a long field on each side of a key, then an Undo.
std::function<void(EditorTwin &)> deleteAroundThenUndo(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return [key, modifiers](EditorTwin &twin) {
        twin.click({200, 20});
        twin.key(Qt::Key_Delete);
        twin.key(key, modifiers);
        twin.key(Qt::Key_Delete);
        twin.key(Qt::Key_Z, Qt::ControlModifier);
    };
}

/// Ctrl+Backspace over a selection from a word's start to the end of a long field, which deletes nothing.
void deleteNoWordOverASelection(EditorTwin &twin)
{
    twin.key(Qt::Key_End);
    twin.key(Qt::Key_Left, Qt::ControlModifier);
    twin.key(Qt::Key_End, Qt::ShiftModifier);
    twin.key(Qt::Key_Backspace, Qt::ControlModifier);
}

/// Letters that make a long field read right to left, and an Undo of them, after the view has moved on.
void turnAboutAndBack(EditorTwin &twin)
{
    twin.key(Qt::Key_Home);
    twin.type("\u05D0\u05D1");
    twin.click({269, 20});
    repeat(8, [&] { twin.key(Qt::Key_Left); });
    twin.key(Qt::Key_Z, Qt::ControlModifier);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EditorWindowTest,
    testing::Values(
        Case{"UndoAfterSelectAllTakesBackTheTyping",
             Kind::Area,
             note,
             {},
             [](EditorTwin &twin) {
                 paste(twin, prose(108'000));
                 twin.type("ab");
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             },
             prose(108'000)},
        Case{"UndoAfterDeletingAllBringsItBack", Kind::Area, note, prose(108'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Delete);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"RedoAfterCuttingAllCutsItAgain", Kind::Area, note, prose(108'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_X, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Y, Qt::ControlModifier);
             }},
        Case{"TypingOverAllOfALongFieldIsTakenBack", Kind::Line, field, oneLine(30'000), typeOverAllAndUndo("Q")},
        Case{"UndoAfterAPasteOverAShortTextBringsItBack", Kind::Area, note, prose(14'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 paste(twin, prose(8'400));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"UndoAfterAPasteThatMakesATextLongBringsItBack", Kind::Area, note, prose(14'000),
             [](EditorTwin &twin) {
                 paste(twin, prose(8'400));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             },
             prose(14'000)},
        Case{"LeavingEndsTheSelectionOfAll", Kind::Area, note, prose(25'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.leaveAndReturn();
                 twin.type("Z");
             }},
        Case{"LeavingAFieldEndsTheSelectionOfAll", Kind::Line, field, oneLine(25'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.leaveAndReturn();
                 twin.type("Z");
             }},
        Case{"DownNearAWindowEdgeTypesWhereTheCursorIs",
             Kind::Area,
             message,
             {},
             [](EditorTwin &twin) {
                 paste(twin, prose(40'000));
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 repeat(67, [&] { twin.key(Qt::Key_Down); });
                 twin.type("HERE");
             }},
        Case{"UpAndBackspaceRemoveWhatTheyReach",
             Kind::Area,
             message,
             {},
             [](EditorTwin &twin) {
                 paste(twin, prose(25'000));
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 repeat(50, [&] { twin.key(Qt::Key_Up); });
                 repeat(1'500, [&] { twin.key(Qt::Key_Backspace); });
             }},
        Case{"CarriageReturnsAreLineEnds", Kind::Area, wide, prose(60'000, "\r\n") + "\r" + prose(1'000, "\r"),
             [](EditorTwin &twin) {
                 repeat(1'200, [&] { twin.key(Qt::Key_Down); });
                 twin.type("x");
                 twin.key(Qt::Key_Down, Qt::ShiftModifier);
                 paste(twin, "pasted\r\nover");
             }},
        Case{"ScrollingMovesNeitherTheCursorNorTheSelection", Kind::Area, note, prose(60'000),
             [](EditorTwin &twin) {
                 repeat(20, [&] { twin.key(Qt::Key_Down); });
                 repeat(150, [&] { twin.scroll(40); });
                 repeat(150, [&] { twin.scroll(-40); });
                 twin.type("typed");
                 repeat(150, [&] { twin.scroll(40); });
                 twin.click({200, 60}, Qt::ShiftModifier);
             }},
        Case{"AClickAfterScrollingPastTheWindowPutsTheCursorThere", Kind::Area, note, prose(60'000),
             [](EditorTwin &twin) {
                 repeat(300, [&] { twin.scroll(40); });
                 typeAt(twin, {200, 60}, "x");
             }},
        // The scroll bar measures the whole text, as Qt's does, so that where it goes shows the same.
        Case{"AClickOnTheScrollBarsTrackShowsWhatQtsOwnShows", Kind::Area, note, prose(60'000),
             [](EditorTwin &twin) {
                 twin.click({474, 100});
                 typeAt(twin, {200, 60}, "x");
             }},
        // Lines break otherwise as the paragraphs run right to left, as the whole text's first letter has them.
        Case{"AClickOnTheScrollBarsTrackInANoteThatRunsRightToLeftShowsWhatQtsOwnShows", Kind::Area, note,
             QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD\n") + QStringList(150, pictographLine()).join('\n'),
             [](EditorTwin &twin) {
                 twin.click({474, 100});
                 typeAt(twin, {200, 60}, "x");
             }},
        // A window that follows the view into a long paragraph below the cursor starts where the paragraph does, and so
        // holds the cursor at the paragraph's start, at its very edge: Up still reaches the empty line above.
        Case{"UpAfterTheScrollBarTookTheViewIntoALongParagraphBelowTheCursorGoesAsInQtsOwn", Kind::Area, {480, 80},
             oneLine(21'032),
             [](EditorTwin &twin) {
                 repeat(19, [&] { twin.key(Qt::Key_Return); });
                 twin.click({473, 44});
                 twin.key(Qt::Key_Up);
             }},
        // The scroll bar leaves the view at a part of a pixel, which Qt's flickable takes to a whole one as the text
        // shrinks, so that the cursor's line then reaches past the view's foot.
        Case{"TypingOverALongSelectionAfterTheScrollBarBringsTheCursorIntoViewAsQtsOwn", Kind::Area, {1000, 150},
             prose(57'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.click({998, 41});
                 twin.click({48, 137}, Qt::ShiftModifier);
                 twin.type("\U0001F389");
                 typeAt(twin, {300, 41}, "x");
             }},
        Case{"DraggingTheScrollBarsHandleShowsWhatQtsOwnShows", Kind::Area, message, prose(60'000),
             [](EditorTwin &twin) {
                 twin.drag({994, 10}, {994, 400});
                 typeAt(twin, {300, 300}, "x");
             }},
        // A key leaves a view that the scroll bar took away from the cursor where it went, as Qt's note does, though the
        // window about the view still holds the cursor near its start; Redo with nothing to redo brings the cursor into
        // view from there.
        Case{"RedoOfNothingAfterTheScrollBarBringsTheCursorIntoViewFromWhereTheBarWent", Kind::Area, {1000, 400},
             prose(34'000),
             [](EditorTwin &twin) {
                 twin.scroll(600);
                 twin.click({500, 200});
                 twin.drag({993, 131}, {627, 151});
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 typeAt(twin, {387, 115}, "q");
             }},
        // Qt's note takes typing back together with a paste or typing over a selection just before it.
        Case{"UndoTakesBackTypingInALongNoteWithThePasteOverASelectionBeforeIt", Kind::Area, note, prose(25'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Left, Qt::ShiftModifier);
                 paste(twin, "X\nYZ");
                 twin.key(Qt::Key_Left);
                 twin.key(Qt::Key_Right);
                 twin.type("c");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"UndoTakesBackTypingInALongNoteWithTheTypingOverASelectionBeforeIt", Kind::Area, note, prose(25'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Left, Qt::ShiftModifier);
                 twin.type("Qr");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        // Qt's note takes a paste back apart from the typing before it, however short.
        Case{"UndoTakesBackAShortPasteInALongNoteApartFromTheTypingBeforeIt", Kind::Area, note, prose(25'000),
             [](EditorTwin &twin) {
                 twin.type("g");
                 paste(twin, "ab");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        // What is typed over all of a long note is short, and goes on in the area's own Undo.
        Case{"UndoAfterTypingOverAllOfALongNoteBringsItAllBack", Kind::Area, note, prose(49'000),
             typeOverAllAndUndo("abc")},
        Case{"UndoAfterARedoOfTypingOverAllOfALongNoteBringsItAllBackAgain", Kind::Area, note, prose(49'000),
             typeOverAllAndUndo("abc", true)},
        Case{"SelectingToTheEndSelectsAllOfIt", Kind::Area, note, prose(60'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.key(Qt::Key_Delete);
                 paste(twin, QGuiApplication::clipboard()->text() + "!");
             }},
        Case{"SelectingToTheLineStartAndDownSelectsWhatItShows", Kind::Area, note, prose(60'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ShiftModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 repeat(700, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
                 twin.type("y");
             }},
        Case{"ShiftUpOnTheFirstLineKeepsTheCursor", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Up, Qt::ShiftModifier);
             }},
        Case{"ALetterOutsideTheBasicPlaneTypesOverAll", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.type("\U0001F389");
             }},
        Case{"DeletingWordsAtTheEndKeepsTheCursorInTheText", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 repeat(5, [&] { twin.key(Qt::Key_Backspace, Qt::ControlModifier); });
                 twin.type("x");
             }},
        Case{"UpAimsWhereTheCursorWasBeforeBackspace", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 repeat(30, [&] { twin.key(Qt::Key_Down); });
                 twin.type("wwwwwwwwww");
                 repeat(10, [&] { twin.key(Qt::Key_Backspace); });
                 twin.key(Qt::Key_Up);
                 twin.type("x");
             }},
        Case{"PastingNothingBringsTheCursorIntoView", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.scroll(600);
                 QGuiApplication::clipboard()->clear();
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.click({200, 60});
             }},
        // A clipboard can hold an empty text. Qt's note pastes nothing from it and keeps what is selected; Qt's field
        // puts it in place of the selection, which goes.
        Case{"PastingAnEmptyTextOverAllOfALongNoteKeepsIt", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 QGuiApplication::clipboard()->setText(QString(""));
                 twin.key(Qt::Key_V, Qt::ControlModifier);
             }},
        Case{"PastingAnEmptyTextOverAllOfALongFieldTakesItAway", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 QGuiApplication::clipboard()->setText(QString(""));
                 twin.key(Qt::Key_V, Qt::ControlModifier);
             }},
        Case{"DeletingAWordOverASelectionTakesTheWholeWord", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(3, [&] { twin.key(Qt::Key_Left, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
             }},
        Case{"DeletingAWordOverAllOfALongFieldKeepsWhatTheCursorPasses", Kind::Line, field,
             oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
             }},
        // What is left is narrower than the field had scrolled, which keeps the view at its end, away from the cursor.
        Case{"AClickAfterDeletingAWordOverAllOfALongFieldLandsWhereTheViewWasLeft", Kind::Line, field,
             oneLine(25'000) + " " + QString(2'500, u'w'),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
                 twin.click({282, 20});
             }},
        Case{"UndoAfterDeletingAWordInALongFieldEndsAsQtsOwn", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"AWordMoveOffTheEndAfterUndoingTypingOverAllOfALongFieldKeepsTheSelection", Kind::Line, field,
             oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.type("qw");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Right, Qt::ControlModifier);
             }},
        // Qt's field files the selection that Ctrl+Backspace ends even where it deletes nothing, and joins a Delete
        // right after to that step of its Undo.
        Case{"UndoAfterDeletingNoWordOverASelectionBringsTheSelectionBack", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 deleteNoWordOverASelection(twin);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"UndoAfterDeletingNoWordAndThenACharacterTakesBackBoth", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 deleteNoWordOverASelection(twin);
                 twin.key(Qt::Key_Delete);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"UndoAfterDeletingAWordOverASelectionBringsTheSelectionBack", Kind::Line, field,
             oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(10, [&] { twin.key(Qt::Key_Left); });
                 repeat(4, [&] { twin.key(Qt::Key_Left, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"DeletingAWordInsideASelectionEndsAsQtsOwn", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(20, [&] { twin.key(Qt::Key_Left); });
                 repeat(12, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
                 twin.type("x");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"ALongRightToLeftFieldScrollsAsQtsOwnAsItGrows", Kind::Line, {1000, 40},
             QString("שלום עולם sales מכירות 1,250.75 לקוח order ").repeated(1'200),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 typeAt(twin, {766, 20}, "hy");
                 twin.click({315, 20}, Qt::ShiftModifier);
             }},
        // Qt's field keeps its scroll from the left as the line turns about: after a line that read right to left far
        // along, what is left starts past the view's right edge, however much of the scroll the text left behind.
        Case{"DeletingAllButTheEndOfALongFieldThatTurnsItAboutLeavesTheViewAsQtsOwn", Kind::Line, {1000, 40},
             turnedByDeleting(),
             [](EditorTwin &twin) {
                 deleteAllButTheEnd(twin);
                 twin.click({795, 20}, Qt::ShiftModifier);
             }},
        // As a line turns to read right to left it ends at the left of the field's own, past which the view then
        // stands, which can show its start.
        Case{"DeletingAllButTheEndOfALongFieldThatTurnsItToReadRightToLeftLeavesTheViewAsQtsOwn", Kind::Line,
             {1000, 40}, oneLine(30'000) + " " + turningToRightToLeft(20),
             [](EditorTwin &twin) {
                 deleteAllButTheEnd(twin);
                 twin.click({60, 20}, Qt::ShiftModifier);
             }},
        // From there the field's rule brings the line's start back no further than to stand as far into the view as
        // the line is wider than the view.
        Case{"ACursorBroughtBackToTheStartOfALineThatStandsPastTheViewScrollsAsQtsOwn", Kind::Line, {1000, 40},
             turnedByDeleting(),
             [](EditorTwin &twin) {
                 deleteAllButTheEnd(twin);
                 repeat(7, [&] { twin.key(Qt::Key_Right); });
                 twin.key(Qt::Key_Home);
                 twin.click({500, 20}, Qt::ShiftModifier);
             }},
        // After its Undo from all selected, Qt's field holds all selected without telling it, and a paste replaces it
        // all: the field stays short, and its Undo then goes as Qt's own, which files a Ctrl+Delete at the end.
        Case{"APasteOverTheSelectionThatAFieldsUndoHoldsUntoldLeavesItQtsOwn", Kind::Line, {1000, 40},
             oneLine(11'900) + QString(100, 'b'),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.type("x");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.key(Qt::Key_End);
                 repeat(17, [&] { twin.key(Qt::Key_Left); });
                 repeat(2, [&] { twin.key(Qt::Key_Delete, Qt::ControlModifier); });
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"ALetterOutsideTheBasicPlaneFirstMakesAFieldReadLeftToRight", Kind::Line, field,
             "🎉 שלום " + oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Left, Qt::ControlModifier);
                 twin.type("x");
             }},
        Case{"UndoTakesBackADeleteOfASelectionInALongFieldWithTheDeletesAfterIt", Kind::Line, field,
             oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 repeat(5, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
                 repeat(4, [&] { twin.key(Qt::Key_Delete); });
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"UndoAfterBackspaceAndDeleteInALongFieldTakesBackOnlyTheDelete", Kind::Line, field, oneLine(30'000),
             backspaceThen(Qt::Key_Delete, Qt::NoModifier)},
        Case{"UndoAfterBackspaceAndCuttingNothingInALongFieldTakesBackOnlyTheCut", Kind::Line, field, oneLine(30'000),
             backspaceThen(Qt::Key_X, Qt::ControlModifier)},
        // The Redo of a Delete of the last letter leaves the cursor at the new end, wherever it stood before.
        Case{"TypingAfterARedoOfADeleteAtALongFieldsEndGoesAtTheEnd", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Left);
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_Delete);
                 twin.type("ab");
                 repeat(2, [&] { twin.key(Qt::Key_Z, Qt::ControlModifier); });
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.type("q");
             }},
        Case{"UndoTakesBackARunOfDeletesInALongFieldAndNotTheTypingBefore", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 repeat(10, [&] { twin.key(Qt::Key_Right); });
                 twin.type("ab");
                 twin.key(Qt::Key_Delete);
                 twin.key(Qt::Key_Delete);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"UndoAfterAClickInALongFieldTakesBackOnlyWhatWasTypedAfterIt", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 twin.type("ab");
                 typeAt(twin, {200, 20}, "cd");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        Case{"AnUndoThatTakesTheCursorBackToTheStartOfALongFieldShowsTheStart", Kind::Line, field,
             oneLine(34'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 twin.key(Qt::Key_Right);
                 twin.type("cy");
                 twin.key(Qt::Key_End, Qt::ShiftModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.click({90, 20});
             }},
        Case{"UndoInALongNoteShowsWhatQtsOwnShows", Kind::Area, {480, 75}, prose(46'000),
             [](EditorTwin &twin) {
                 repeat(2, [&] { twin.key(Qt::Key_Down); });
                 repeat(4, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Return);
                 repeat(2, [&] { twin.key(Qt::Key_Down); });
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.click({116, 29});
             }},
        Case{"KeysThatTheAreaTakesForNothingLeaveALongSelectionAlone", Kind::Area, note, prose(45'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Return, Qt::ControlModifier);
                 twin.key(Qt::Key_Enter, Qt::AltModifier);
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_Delete, Qt::AltModifier);
             }},
        Case{"ShiftReturnOverALongSelectionBreaksTheLine", Kind::Area, note, prose(45'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Return, Qt::ShiftModifier);
             }},
        Case{"ALetterOutsideTheBasicPlaneFirstMakesANoteReadLeftToRight", Kind::Area, note,
             "😅📈 שלום עולם, " + prose(32'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 repeat(3, [&] { twin.key(Qt::Key_Left, Qt::ShiftModifier); });
             }},
        Case{"UpAfterRightEndsASelectionAimsWhereItEnded", Kind::Area, note,
             "customer sales alder finch espresso\nab\n" + prose(55'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Down, Qt::ShiftModifier);
                 twin.key(Qt::Key_Right);
                 twin.key(Qt::Key_Up);
                 twin.type("x");
             }},
        Case{"UpAfterAnEndThatStaysAimsFromThere", Kind::Area, note, "customer sales alder finch espresso\nab\n" + prose(55'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Down);
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Up);
                 twin.type("x");
             }},
        // Typing over the double-clicked word takes it away, even where the typed letter begins it.
        Case{"AShiftClickAfterTypingOverTheDoubleClickedWordSelectsFromTheCursor", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({20, 20});
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.type("ay");
                 twin.click({300, 100}, Qt::ShiftModifier);
             }},
        // Undo brings the cursor back to where the key was, even in a run of one letter.
        Case{"UndoOfAReturnTypedBeforeALineEndOfALongNoteBringsTheCursorBackThere", Kind::Area, note,
             "\n" + prose(30'000),
             [](EditorTwin &twin) {
                 repeat(3, [&] { twin.key(Qt::Key_Return); });
                 twin.key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
             }},
        // The area's own Undo and Redo of a line end typed over a selection that ends in one leave the cursor past
        // all that the key replaced and put in, where the shortest change ends a letter before.
        Case{"UndoOfAReturnOverALineAndItsEndInALongNoteLeavesTheCursorPastThem", Kind::Area, note,
             "ab\n" + prose(30'000), returnOverALineAndItsEnd(false)},
        Case{"RedoOfAReturnOverALineAndItsEndInALongNoteLeavesTheCursorPastIt", Kind::Area, note,
             "ab\n" + prose(30'000), returnOverALineAndItsEnd(true)},
        // After a double click, a Shift+click that finds no word to take the selection to leaves where Up and Down
        // aim as it was, as in Qt's note: here the line end's, where the Delete joined a word too long for the line.
        Case{"AShiftClickThatFindsNoWordAfterADoubleClickLeavesWhereUpAims", Kind::Area, note,
             "alder finch espresso beans\n" + QString(80, u'w') + " " + prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.doubleClick({60, 12});
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Delete);
                 twin.click({430, 12}, Qt::ShiftModifier);
                 twin.key(Qt::Key_Up, Qt::ShiftModifier);
             }},
        // Select All brings the cursor into view only as it changes the selection.
        Case{"AClickAfterSelectAllInALongNoteLandsWhereItShowsTheCursor", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "x");
             }},
        Case{"SelectAllOverAllOfALongNoteLeavesTheView", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "x");
             }},
        // Select All moves the cursor to the end, even where it stands already, and Up aims from there.
        Case{"UpAfterSelectAllAimsFromTheEnd", Kind::Area, note, prose(30'000) + "\ncustomer sales alder finch espresso\nab\n",
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Up);
                 twin.type("x");
             }},
        // Qt's note brings into view where its Undo carries the cursor: to the start of what it stood in or after.
        Case{"UndoOfAReturnOverLinesAfterScrollingAwayShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 repeat(60, [&] { twin.key(Qt::Key_Down); });
                 repeat(10, [&] { twin.key(Qt::Key_Up, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Return);
                 twin.scroll(240);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "x");
             }},
        // Not so a cursor or a selection before the change, out of sight since a wheel's turn: Qt's note brings into
        // view only where its Undo puts the cursor.
        Case{"UndoAfterScrollingAwayFromACursorBeforeTheChangeShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             undoAfterScrollingAwayFrom([](EditorTwin &) {})},
        Case{"UndoAfterScrollingAwayFromASelectionBeforeTheChangeShowsWhereQtsOwnDoes", Kind::Area, note,
             prose(30'000), undoAfterScrollingAwayFrom([](EditorTwin &twin) {
                 repeat(3, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
             })},
        // Nor the start of a paste over a selection made forwards: the selection that Qt's note puts back carries the
        // cursor on past it.
        Case{"UndoOfAPasteOverASelectionMadeForwardsShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({300, 40});
                 repeat(3, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
                 paste(twin, prose(3'000));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "q");
             }},
        // Nor where a cut of such a selection left the cursor.
        Case{"UndoOfACutOfASelectionMadeForwardsShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({300, 40});
                 repeat(2, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
                 twin.key(Qt::Key_X, Qt::ControlModifier);
                 twin.scroll(600);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "q");
             }},
        // Unless the change moves the far end of a selection from the cursor before it: Qt's note then shows the cursor.
        Case{"UndoOfTypingInASelectionAfterScrollingAwayShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({300, 100});
                 twin.type("abc");
                 repeat(3, [&] { twin.key(Qt::Key_Up, Qt::ShiftModifier); });
                 twin.scroll(600);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "q");
             }},
        // Nor where the cursor stands at the place of a Redo: Qt's note carries it on past the text put back.
        Case{"RedoOfTypingAfterScrollingAwayShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({300, 100});
                 twin.type(QString("finch ").repeated(30));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.scroll(600);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 typeAt(twin, {100, 60}, "q");
             }},
        // A selection made backwards from the start, which Qt's note puts back before its cursor: the view goes to the
        // start, though the cursor stood there already before the Undo put the selection back.
        Case{"UndoOfAPasteOverASelectionMadeBackToTheStartShowsWhereQtsOwnDoes", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({300, 100});
                 twin.key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
                 paste(twin, prose(2'000));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {100, 60}, "q");
             }},
        // Unless the change makes the text taller or shorter: then Qt's note shows where the cursor stands first.
        Case{"UndoOfLinesAfterScrollingAwayFromACursorBeforeThemShowsWhereQtsOwnDoes", Kind::Area, note,
             prose(30'000), undoAfterScrollingAwayFrom([](EditorTwin &) {}, QString("finch ").repeated(30))},
        // A paste of nothing keeps the double-clicked word for a later Shift+click, as Qt's note does.
        Case{"AShiftClickAfterAPasteOfNothingEndsAsQtsOwn", Kind::Area, {1000, 150}, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.doubleClick({3, 121});
                 QGuiApplication::clipboard()->clear();
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.click({100, 20}, Qt::ShiftModifier);
             }},
        // Qt's note keeps the double-clicked word for a later Shift+click, which the window's moves must not lose.
        Case{"AShiftClickAfterADoubleClickAndAWindowMoveSelectsByWords", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({40, 12});
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.click({150, 52}, Qt::ShiftModifier);
             }},
        Case{"AShiftClickAtTheEndAfterADoubleClickAtTheStartSelectsByWords", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({40, 12});
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.click({110, 103}, Qt::ShiftModifier);
             }},
        Case{"AShiftClickAfterADoubleClickAndTypingBeforeTheWordSelectsFromWhereTheWordWent", Kind::Area, note,
             prose(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({150, 52});
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.type("xy");
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.click({40, 12}, Qt::ShiftModifier);
             }},
        Case{"AShiftClickBeforeADoubleClickedWordAfterAWindowMoveSelectsByWords", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({150, 52});
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.click({40, 12}, Qt::ShiftModifier);
             }},
        // Qt's note takes the double-clicked word back whole on a Shift+click within it, with where Up and Down aimed
        // at the double click, though typing before it on its line has moved it along since: as the note keeps its
        // window, and after the window moved.
        Case{"DownAfterAShiftClickWithinAMovedDoubleClickedWordAimsAsAtTheDoubleClick", Kind::Area, note,
             prose(30'000), [](EditorTwin &twin) { typeBeforeADoubleClickedWordAndShiftClickIt(twin, false); }},
        Case{"DownAfterAShiftClickWithinAMovedDoubleClickedWordAimsAsAtTheDoubleClickAfterAWindowMove", Kind::Area,
             note, prose(30'000), [](EditorTwin &twin) { typeBeforeADoubleClickedWordAndShiftClickIt(twin, true); }},
        // The first press after the note takes the focus, as it does with each step here as the windows take turns,
        // ends the selection at the cursor before it goes by words: a Shift+click on an empty line, after an Undo of
        // nothing moved the window, leaves nothing selected.
        Case{"AShiftClickBesideAWordAfterTheNoteTakesTheFocusEndsTheSelection", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({150, 52});
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.click({30, 100}, Qt::ShiftModifier);
             }},
        // Undo of a paste of what was selected gives the note the text that it holds, and takes the double-clicked word
        // inside it away, as Qt's note's Undo does: a Shift+click then goes by letters.
        Case{"AShiftClickAfterAnUndoThatTakesTheDoubleClickedWordAwayGoesByLetters", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.drag({20, 12}, {300, 52});
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.doubleClick({150, 30});
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.click({30, 100}, Qt::ShiftModifier);
             }},
        // Qt's note aims Up and Down again from a click, even one that leaves the cursor where it was.
        Case{"UpAfterAClickOnTheCursorsOwnPlaceAimsFromThere", Kind::Area, note,
             "customer sales alder finch espresso beans the order of\nab\n" + prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({300, 12});
                 twin.key(Qt::Key_Down);
                 twin.click({400, 40});
                 twin.key(Qt::Key_Up);
             }},
        // Qt's note brings the cursor into view as the text ran before, and then lays it out in the new direction, in
        // which these lines wrap otherwise.
        Case{"APasteThatTurnsALongNoteAboutShowsTheCursorWhereQtsOwnDoes", Kind::Area, note, "c" + turningLines(),
             [](EditorTwin &twin) {
                 paste(twin, turningLines());
                 typeAt(twin, {34, 42}, "q");
             }},
        // A paste that makes a short note long goes in as the note ran before, but Qt's flickable still reaches only
        // as far as the short note did: Qt's note brings the cursor into view once it has laid the text out anew.
        Case{"APasteThatMakesAShortNoteLongAndTurnsItAboutShowsTheCursorWhereQtsOwnDoes", Kind::Area, {1000, 75},
             QString::fromUtf16(u"\u05D0"),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 paste(twin, "a " + prose(25'000) + "\n" + tallerLeftToRight());
                 typeAt(twin, {500, 42}, "q");
             }},
        // A line end after the first letter of the top line takes that letter up into the line above; Qt's note keeps
        // its view where it was, and then brings in the new line's start. The window then starts in a paragraph.
        Case{"ALineEndAfterTheFirstLetterOfTheTopLineKeepsTheViewAsQtsOwn", Kind::Area, {1000, 75},
             oneLine(40'000) + "\n" + prose(4'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.scroll(-100);
                 twin.click({12, 40});
                 // The cursor's line at the top of the view, a little of it above.
                 QQuickItem *reference = twin.referenceEditor();
                 QRectF cursor;
                 QMetaObject::invokeMethod(reference, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                                           Q_ARG(int, reference->property("cursorPosition").toInt()));
                 twin.scroll(cursor.y() + 3 - reference->parentItem()->parentItem()->property("contentY").toDouble());
                 paste(twin, "\n");
                 typeAt(twin, {500, 30}, "q");
             }},
        // Ctrl+End aims Up and Down again from the cursor, as Qt's note does, even where it leaves the cursor at the end.
        Case{"UpAfterCtrlEndAtTheEndAimsFromTheCursor", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_Up);
             }},
        // Backspace takes the selection away and leaves Qt's cursor where Up and Down aimed, even as the long note turns
        // short and the area is given it whole.
        Case{"DownAfterABackspaceThatLeavesALongNoteShortAimsAsBefore", Kind::Area, note,
             prose(30'000) + "\n" + oneLine(800),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 repeat(5, [&] { twin.key(Qt::Key_Up, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_Down);
                 twin.type("q");
             }},
        // Qt's note ends its selection at the cursor at its first press after it takes the focus, and a drag then
        // selects from there: here the end, out of sight, where Select All after an Undo from all selected left the view.
        Case{"ADragAfterTheNoteTakesTheFocusSelectsFromTheCursorPastTheWindow", Kind::Area, {480, 100},
             prose(23'000),
             [](EditorTwin &twin) {
                 twin.type("l");
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.drag({10, 12}, {106, 74});
                 twin.type("q");
             }},
        // Shift+Down at the end moves nothing, and Qt's note leaves the view where the wheel took it.
        Case{"ShiftDownAtTheEndOfALongNoteLeavesTheView", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.scroll(-300);
                 twin.key(Qt::Key_Down, Qt::ShiftModifier);
                 typeAt(twin, {200, 60}, "q");
             }},
        // A wheel's flick that comes to rest inside the window runs on, where Qt's own runs on too; the window moves
        // once the view rests.
        Case{"AWheelsFlickInATallLongNoteRunsOnAsQtsOwn", Kind::Area, {1000, 400}, prose(30'000),
             [](EditorTwin &twin) {
                 // A flick of 648 pixels from a view that rests 1,300 pixels before the end of the window.
                 const auto view = [&twin](const char *name) {
                     for (auto *item : twin.ourWindow().findChildren<QQuickItem *>()) {
                         if (item->inherits("QQuickFlickable"))
                             return item->property(name).toDouble();
                     }
                     return 0.0;
                 };
                 twin.scroll(view("contentHeight") - 1'300 - view("contentY"));
                 twin.wheel({500, 200}, -360);
                 typeAt(twin, {100, 30}, "q");
             }},
        // Qt's note still takes all for its last selection after an Undo from all selected, so Select All then leaves
        // the view where the Undo put it.
        // Qt's note puts back what Backspace took with a cursor at its place carried past it, and shows only there.
        Case{"UndoOfBackspaceAfterScrollingAwayShowsOnlyWhereTheCursorEnds", Kind::Area, note,
             QString("\n").repeated(30) + prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Down);
                 twin.key(Qt::Key_Down);
                 twin.key(Qt::Key_Backspace);
                 twin.wheel({200, 30}, -240);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {100, 6}, "q");
             }},
        // Taking back a Hebrew letter turns the note about again, so that its mixed paragraphs wrap anew and the text
        // grows taller: Qt's note then tells its cursor, which the turn moved across its line, on the Undo's way.
        Case{"UndoThatTurnsALongNoteBackAfterScrollingAwayShowsTheCursorAsQtsOwn", Kind::Area, note,
             QString("\n").repeated(5) + ("e " + pictographLine() + "\n").repeated(120),
             [](EditorTwin &twin) {
                 repeat(3, [&] { twin.key(Qt::Key_Down); });
                 twin.type("\u05D0l");
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.wheel({101, 143}, -360);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {253, 50}, "q");
             }},
        // Ctrl+Backspace selects the word back from the cursor and takes that away: its Undo puts it back after the
        // cursor, which the line then moves along in a paragraph that reads right to left, and so comes into view on
        // its way to the word's end.
        Case{"UndoOfCtrlBackspaceAfterScrollingAwayShowsWhereTheCursorStoodOnItsWay", Kind::Area, {480, 80},
             pictographLine().repeated(200),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Down);
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
                 twin.wheel({401, 12}, -120);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {300, 40}, "q");
             }},
        // Qt's note drops its selection as it loses the focus, and its Up then brings only the cursor's line into view.
        Case{"UpAfterSelectAllTheFocusGoingAndComingBackAndAWheelsTurnShowsOnlyTheCursorsLine", Kind::Area,
             QSize{1000, 150}, prose(40'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.leaveAndReturn();
                 twin.wheel({489, 130}, 360);
                 twin.key(Qt::Key_Up);
                 typeAt(twin, {29, 114}, "q");
             }},
        // Qt's note brings a line below the view in only once its foot reaches past the bottom padding by the top's.
        Case{"DownToALineThatReachesIntoTheBottomPaddingLeavesTheView", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.scroll(10);
                 repeat(6, [&] { twin.key(Qt::Key_Down); });
                 typeAt(twin, {100, 17}, "q");
             }},
        Case{"SelectAllAfterAnUndoFromAllSelectedLeavesTheView", Kind::Area, note, prose(30'000),
             selectAllAfterAnUndoFromAll(typeAndEraseAtAClick, [](EditorTwin &) {})},
        // What the Undo of Delete puts back at the start stays ahead of the selection's start there.
        Case{"SelectAllAfterAnUndoFromAllSelectedOfADeleteAtTheStartLeavesTheView", Kind::Area, note, prose(30'000),
             selectAllAfterAnUndoFromAll([](EditorTwin &twin) { twin.key(Qt::Key_Delete); },
                                         [](EditorTwin &) {})},
        // An Undo that makes the note short gives the area all of it, as its own Undo would leave it.
        Case{"SelectAllAfterAnUndoFromAllSelectedOfAPasteThatMadeTheNoteLongLeavesTheView", Kind::Area, note,
             prose(15'000), selectAllAfterAnUndoFromAll(
                                [](EditorTwin &twin) {
                                    twin.click({100, 30});
                                    paste(twin, prose(10'000));
                                },
                                [](EditorTwin &) {})},
        // So is a click, even one on the cursor.
        Case{"SelectAllAfterAnUndoFromAllSelectedAndAClickOnTheCursorShowsTheEnd", Kind::Area, note, prose(30'000),
             selectAllAfterAnUndoFromAll(typeAndEraseAtAClick,
                                         [](EditorTwin &twin) { twin.click(cursorPointOf(twin.ourEditor())); })},
        // So is an edit that leaves the cursor where it was.
        Case{"SelectAllAfterAnUndoFromAllSelectedAndADeleteShowsTheEnd", Kind::Area, note, prose(30'000),
             selectAllAfterAnUndoFromAll([](EditorTwin &twin) { twin.key(Qt::Key_Delete); },
                                         [](EditorTwin &twin) { twin.key(Qt::Key_Delete); })},
        // A move of the cursor after the Undo is a selection that Qt's note takes note of, even one that comes back.
        Case{"SelectAllAfterAnUndoFromAllSelectedAndAMoveThereAndBackShowsTheEnd", Kind::Area, note, prose(30'000),
             selectAllAfterAnUndoFromAll(typeAndEraseAtAClick,
                                         [](EditorTwin &twin) {
                                             twin.key(Qt::Key_Right);
                                             twin.key(Qt::Key_Left);
                                         })},
        Case{"AShiftClickFarFromASelectionAfterTheNoteTakesTheFocusGoesFromTheCursor", Kind::Area, note,
             prose(60'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ShiftModifier);
                 repeat(20, [&] { twin.scroll(-300); });
                 twin.click({200, 60}, Qt::ShiftModifier);
             }},
        // Ending the selection at that press leaves the view where it was, and the drag goes from where it was pressed.
        Case{"ADragAwayFromASelectionAfterTheNoteTakesTheFocusSelectsWhereItWent", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({100, 30});
                 repeat(5, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
                 twin.scroll(600);
                 twin.drag({25, 34}, {409, 42});
             }},
        Case{"UpAfterDeletingTheNextWordAimsFromTheCursor", Kind::Area, note,
             "customer sales alder finch espresso\nab cd\nthe order\n" + prose(40'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Down);
                 twin.key(Qt::Key_Delete, Qt::ControlModifier);
                 twin.key(Qt::Key_Up);
                 twin.type("x");
             }},
        Case{"ShiftUpAfterShiftDownOnTheLastLineAimsFromTheEnd", Kind::Area, note, prose(38'000) + "\nab",
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Up);
                 twin.key(Qt::Key_End);
                 repeat(2, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Up, Qt::ShiftModifier);
             }},
        Case{"PastingAfterScrollingAwayReplacesTheSelection", Kind::Area, {1000, 75}, prose(40'000),
             [](EditorTwin &twin) {
                 repeat(3, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
                 // Until the window has left the selection behind.
                 repeat(10, [&] { twin.scroll(3'000); });
                 // As a keyboard gives it, alone before the letter.
                 twin.key(Qt::Key_Control);
                 paste(twin, "pasted");
             }},
        // Qt's field keeps its scroll from the left as the line turns about, so that an Undo of letters that made it
        // read right to left can leave the line after the view's start.
        Case{"AClickAfterALongFieldTurnsAboutLandsAsInQtsOwn", Kind::Line, field, mixedLine(30'000),
             [](EditorTwin &twin) {
                 turnAboutAndBack(twin);
                 twin.click({250, 20});
             }},
        // Delete goes to the window's line, which turns about before the field hears of it.
        Case{"ADeleteThatTurnsALongFieldAboutKeepsTheViewAsQtsOwn", Kind::Line, field,
             QString::fromUtf16(u"Q3, \u05E9\u05DC\u05D5\u05DD ") + mixedLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 twin.key(Qt::Key_Delete);
                 typeAt(twin, {400, 20}, "q");
             }},
        Case{"ADoubleClickBeforeALongFieldsLineSelectsItsFirstWord", Kind::Line, field, mixedLine(30'000),
             [](EditorTwin &twin) {
                 turnAboutAndBack(twin);
                 twin.doubleClick({40, 20});
             }},
        // After its Undo the field holds a selection that it does not tell: one in a run of the same letter could lie
        // on either side of the cursor.
        Case{"TypingAfterAnUndoInARunOfOneLetterReplacesTheSelectionThatItBroughtBack", Kind::Line, field,
             oneLine(25'000) + " " + QString(2'000, u'x'),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(60, [&] { twin.key(Qt::Key_Left); });
                 repeat(25, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Backspace, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.type("q");
             }},
        // The field scrolls to the word's start on the way to its end: the space after it goes out of the view.
        Case{"ADoubleClickOnAWordWiderThanALongFieldScrollsAsQtsOwn", Kind::Line, field,
             QString(25'000, u'x') + " ",
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.doubleClick({300, 20});
                 for (const int x : {200, 203, 206})
                     twin.click({x, 20});
                 twin.type("q");
             }},
        // A double-clicked word goes on past the window: as far as a space or a mark that parts words.
        Case{"TypingOverADoubleClickedWordWiderThanALongFieldReplacesIt", Kind::Line, field, joinedWords(""),
             typeOverDoubleClicked({300, 20})},
        Case{"ADoubleClickedWordInALongFieldEndsAtAMarkThatPartsWords", Kind::Line, field, joinedWords("-"),
             typeOverDoubleClicked({300, 20})},
        Case{"TypingOverADoubleClickedWordLongerThanTheWindowReplacesIt", Kind::Area, note, joinedWords(""),
             typeOverDoubleClicked({100, 20})},
        Case{"ADoubleClickedWordInALongNoteGoesOnPastASymbol", Kind::Area, note, joinedWords("🎉"),
             typeOverDoubleClicked({100, 20})},
        // A window that starts within a paragraph starts where one of its lines does, or all of its lines break
        // elsewhere: in one word, a line's width further on.
        Case{"AClickInALongWordWhoseParagraphTheWindowCutsLandsAsInQtsOwn", Kind::Area, note,
             prose(8'000) + "\n" + QString(18'000, u'x'), [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 typeAt(twin, {200, 80}, "q");
             }},
        // Before any double click, Qt's note takes a press at the start of its text for a third click, and a later
        // Shift+click goes on by paragraphs from there.
        Case{"AFirstPressAtTheTextsStartSelectsItsParagraphForALaterShiftClick", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.click({13, 14});
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.click({200, 135}, Qt::ShiftModifier);
             }},
        // What an Undo puts back at the end of a double-clicked word, where a key took it away forwards, stays after
        // the word, as Qt's note keeps its cursors there.
        Case{"AShiftClickAfterAnUndoAtTheEndOfADoubleClickedWordGoesFromTheWordAsItStood", Kind::Area, note,
             prose(30'000) + "\nfinch", [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Left, Qt::ShiftModifier);
                 twin.key(Qt::Key_Return);
                 twin.doubleClick({20, 108});
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.click({100, 30}, Qt::ShiftModifier);
             }},
        // What the note's own Undo puts back where typing took a selection away from its cursor stays after a
        // double-clicked word there, which a Shift+click goes from once a paste has made the note long.
        Case{"AShiftClickAfterAPasteGoesFromADoubleClickedWordAsTheShortNotesOwnUndoLeftIt", Kind::Area, note,
             prose(8'000), [](EditorTwin &twin) {
                 repeat(15, [&] { twin.key(Qt::Key_Right); });
                 repeat(3, [&] { twin.key(Qt::Key_Left, Qt::ShiftModifier); });
                 twin.type("nj ");
                 twin.doubleClick({70, 19});
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 paste(twin, prose(16'000));
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.click({20, 19}, Qt::ShiftModifier);
             }},
        // Return over a line end puts back the same text, and Up and Down still aim anew from where it leaves the
        // cursor.
        Case{"DownAfterReturnOverALineEndAimsFromTheLinesStart", Kind::Area, note, "ab\n\n" + prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Down, Qt::ShiftModifier);
                 twin.key(Qt::Key_Return);
                 twin.key(Qt::Key_Down);
             }},
        // The first press after the note takes the focus ends its selection, and Up and Down then aim as before.
        Case{"ShiftDownAfterAShiftClickThatEndsADoubleClickedWordAndBackspaceAimsAsQtsOwn", Kind::Area, note,
             prose(8'000), [](EditorTwin &twin) {
                 twin.doubleClick({55, 125});
                 twin.click({13, 6}, Qt::ShiftModifier);
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_Down, Qt::ShiftModifier);
             }},
        // Ctrl+Left and Ctrl+Right go by a word, however far it goes on past the window.
        Case{"CtrlLeftInAWordLongerThanTheWindowGoesToItsStart", Kind::Area, note,
             prose(8'000) + "\n" + QString(18'000, u'x'), [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Left, Qt::ControlModifier);
                 twin.type("q");
             }},
        Case{"CtrlShiftRightInAWordLongerThanTheWindowSelectsToTheNextWord", Kind::Area, note,
             QString(18'000, u'x') + " \n" + prose(8'000), [](EditorTwin &twin) {
                 twin.key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.type("q");
             }},
        // A third click selects the paragraph, with its line end, however far it goes on past the window.
        Case{"TypingOverATripleClickNearALongParagraphsEndReplacesAllOfIt", Kind::Area, note, longParagraph(),
             tripleClickAfter(1)},
        Case{"TypingOverATripleClickInTheMiddleOfALongParagraphReplacesAllOfIt", Kind::Area, note, longParagraph(),
             tripleClickAfter(300)},
        // Qt's third click aims Up and Down anew from the paragraph's end, even where the cursor stood there already,
        // after a Backspace that kept where they aimed.
        Case{"UpAfterAThirdClickAtTheCursorsOwnPlaceAimsFromThere", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.doubleClick({100, 60});
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.key(Qt::Key_Backspace);
                 twin.click({100, 60});
                 twin.key(Qt::Key_Up);
             }},
        Case{"ALateThirdClickSelectsAllOfALongParagraph", Kind::Area, note, longParagraph(),
             lateThirdClick([](EditorTwin &) {})},
        // A Redo of nothing brings the cursor into view, and moves the window about it.
        Case{"AThirdClickAfterTheWindowMovedSelectsTheParagraph", Kind::Area, note, longParagraph(),
             lateThirdClick([](EditorTwin &twin) { twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); })},
        // A Shift+click after a triple click goes on by paragraphs, though the window moved between.
        // Qt's note forgets a double-clicked word that a paste replaced, even with the same word.
        Case{"AShiftClickAfterAPasteOverADoubleClickedWordOfItselfGoesByCharacters", Kind::Area, {480, 80},
             prose(16'700),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.doubleClick({164, 65});
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 paste(twin, prose(16'000));
                 twin.click({384, 48}, Qt::ShiftModifier);
             }},
        // The area tells no change for these; Qt's note still takes them back first, and the letter typed stays.
        Case{"UndoAfterReturnOverALineEndInALongNoteKeepsWhatWasTypedBefore", Kind::Area, note, "ab\n" + prose(30'000),
             undoAfterPuttingBackTheSame([](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Right, Qt::ShiftModifier);
                 twin.key(Qt::Key_Return);
             },
                                         1)},
        // Each such step is one step of Undo.
        Case{"TwoUndosAfterAPasteOverAWordOfItselfInALongNoteTakeBackWhatWasTypedBefore", Kind::Area, note,
             prose(30'000),
             undoAfterPuttingBackTheSame(
                 [](EditorTwin &twin) {
                     twin.doubleClick({100, 60});
                     twin.key(Qt::Key_C, Qt::ControlModifier);
                     twin.key(Qt::Key_V, Qt::ControlModifier);
                 },
                 2)},
        Case{"AShiftClickAfterATripleClickExtendsByParagraphsAsQtsOwn", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 repeat(300, [&] { twin.key(Qt::Key_Up); });
                 twin.doubleClick({100, 60});
                 twin.click({100, 60});
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.click({200, 130}, Qt::ShiftModifier);
             }},
        // A press where the note's window held a double click before it moved is no third click, though the area
        // measures it so in its window.
        Case{"APressWhereTheWindowHadADoubleClickBeforeItMovedIsNoThirdClick", Kind::Area, note, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.doubleClick({60, 130});
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 typeAt(twin, {62, 132}, "q");
             }},
        // Qt's note takes the presses of a late double click near its last for third clicks, and the double click
        // itself then selects the word.
        Case{"ALateDoubleClickNearTheLastAfterTheWindowMovedSelectsTheWord", Kind::Area, {480, 80}, prose(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.doubleClick({124, 30});
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_X, Qt::ControlModifier);
                 twin.type("u");
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.doubleClick({125, 30});
                 twin.type("q");
             }},
        // Typing over the letter before the cursor leaves the cursor where it stood, but Up and Down aim anew from it,
        // here laid out the other way, as the letter typed turns the note about.
        Case{"ShiftDownAfterTypingThatTurnsALongNoteAboutAimsAsQtsOwn", Kind::Area, wide, prose(56'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home, Qt::ControlModifier);
                 twin.key(Qt::Key_Right, Qt::ShiftModifier);
                 twin.key(Qt::Key_Up, Qt::ShiftModifier);
                 twin.type("\u05D0");
                 twin.key(Qt::Key_Down, Qt::ShiftModifier);
             }},
        // A key that the field takes for nothing leaves its Delete's Undo step open.
        Case{"UndoTakesBackDeletesInALongFieldOnBothSidesOfAKeyThatDoesNothing", Kind::Line, field, oneLine(30'000),
             deleteAroundThenUndo(Qt::Key_PageUp, Qt::ControlModifier)},
        Case{"UndoTakesBackDeletesInALongFieldOnBothSidesOfARedoOfNothing", Kind::Line, field, oneLine(30'000),
             deleteAroundThenUndo(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)},
        Case{"UndoTakesBackDeletesInALongFieldOnBothSidesOfAPasteOfNothing", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 QGuiApplication::clipboard()->clear();
                 deleteAroundThenUndo(Qt::Key_V, Qt::ControlModifier)(twin);
             }},
        // A double click on the selection that the field's Undo holds untold makes it one that the field tells.
        Case{"AWordMoveOffTheEndAfterADoubleClickOnAnUndoneSelectionEndsIt", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.type("ab");
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.doubleClick({400, 20});
                 twin.key(Qt::Key_Right, Qt::ControlModifier);
             }},
        // The field scrolls once for each change: a Backspace that takes the cursor past the view's start puts it on
        // the edge, though the line's end then comes into the view.
        Case{"ABackspaceAtTheStartOfALongFieldsViewNearItsEndScrollsOnce", Kind::Line, field,
             oneLine(30'000) + " ZAVO \U0001F609\U0001F4C8 margin, Straße ZAVO order, sales 1,250.75 of the customer",
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.click({3, 20});
                 twin.key(Qt::Key_Delete);
                 twin.key(Qt::Key_Backspace);
                 typeAt(twin, {300, 20}, "q");
             }},
        // Qt's field keeps its scroll from the left as the line turns about, also as an Undo takes the cursor back
        // to the start: scrolled to the end of the line that read left to right, the view then stands past the start.
        Case{"AClickAfterAnUndoThatTurnsALongFieldBackAtItsStartLandsAsInQtsOwn", Kind::Line, field,
             "\u05E9\u05DC\u05D5\u05DD " + oneLine(30'000),
             undoFromTheEnd([](EditorTwin &twin) { twin.type("nz"); }, Qt::ShiftModifier | Qt::Key_End, {250, 20})},
        // The view that stands past the line's start after such an Undo stays there as typing goes on at the start,
        // with the cursor at the view's right edge.
        Case{"TypingAfterAnUndoThatTurnsALongFieldBackKeepsTheLinePastTheViewsStart", Kind::Line, field,
             oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 twin.type("\u05D0\U0001F389mu");
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.type(" g");
                 typeAt(twin, {440, 20}, "q");
             }},
        // The Undo of a long paste over a selection brings back a selection far narrower than the paste: the field
        // keeps its scroll, so that the cursor at the selection's end comes in from the left.
        Case{"AClickAfterTheUndoOfALongPasteOverASelectionLandsAsInQtsOwn", Kind::Line, field,
             "ab " + QString(3'000, u'w') + " " + oneLine(37'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 repeat(3, [&] { twin.key(Qt::Key_Right); });
                 twin.key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
                 paste(twin, oneLine(30'000));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {300, 20}, "q");
             }},
        // An Undo that puts back a letter near the start, from a view at the end, brings the cursor in from the left.
        Case{"AClickAfterAnUndoOfABackspaceNearALongFieldsStartLandsAsInQtsOwn", Kind::Line, field, oneLine(30'000),
             undoFromTheEnd(
                 [](EditorTwin &twin) {
                     repeat(21, [&] { twin.key(Qt::Key_Right); });
                     twin.key(Qt::Key_Backspace);
                 },
                 Qt::ControlModifier | Qt::Key_A, {300, 20})},
        // The field's Ctrl+Delete moves the cursor to the word's end before it deletes, and the line scrolls there.
        Case{"AClickAfterDeletingAWordAtALongFieldsRightEdgeLandsAsInQtsOwn", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 repeat(80, [&] { twin.key(Qt::Key_Right); });
                 twin.key(Qt::Key_Delete, Qt::ControlModifier);
                 typeAt(twin, {200, 20}, "q");
             }},
        // A paste of what a selection holds but for its first word makes a change before the window alone. The
        // field keeps its scroll from the line's start, so that the cursor stands that word's width inside the view.
        Case{"AChangeBeforeALongFieldsWindowLeavesTheViewWhereQtsOwnDoes", Kind::Line, field,
             "WWWW" + oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 repeat(20, [&] { twin.key(Qt::Key_Left, Qt::ShiftModifier); });
                 paste(twin, oneLine(30'000).chopped(20));
                 typeAt(twin, {300, 20}, "q");
             }},
        // Qt's field keeps its scroll through the Undo, past the line's new end, and so shows that end at the right.
        Case{"UndoOfALongPasteNearALongFieldsEndShowsTheEndAsQtsOwn", Kind::Line, field, oneLine(35'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(30, [&] { twin.key(Qt::Key_Left); });
                 paste(twin, oneLine(35'000));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {300, 20}, "q");
             }},
        // So too where the paste went in well before the end, into a text that it made long.
        Case{"UndoOfALongPasteFarFromAFieldsEndShowsTheEndAsQtsOwn", Kind::Line, field, oneLine(19'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(330, [&] { twin.key(Qt::Key_Left, Qt::ControlModifier); });
                 paste(twin, oneLine(19'000));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {300, 20}, "q");
             }},
        // An Undo that leaves the line no wider than the field had scrolled along it leaves the view at its end, the
        // cursor at the start out of sight, until a key moves the cursor; Left there moves nothing.
        Case{"UndoOfALongPasteAtAFieldsStartLeavesTheViewAtItsEnd", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 undoAPasteAtTheStartFromTheEnd(twin);
                 twin.key(Qt::Key_Left);
                 typeAt(twin, {300, 20}, "q");
             }},
        Case{"RightAfterAnUndoThatLeftTheViewAtAFieldsEndShowsTheCursor", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 undoAPasteAtTheStartFromTheEnd(twin);
                 twin.key(Qt::Key_Right, Qt::ControlModifier);
                 typeAt(twin, {300, 20}, "q");
             }},
        // The Undo of a paste made at the start, with the view at its end, leaves the line's end a little past where
        // the view starts, so the field's rule brings the cursor into view, at the start; the paste's first letters are
        // far wider than the rest.
        Case{"UndoOfALongPasteAtAFieldsStartFromThePastesEndShowsTheStart", Kind::Line, field,
             QString(4'000, u'W') + oneLine(26'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 paste(twin, twin.reference().text);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {240, 20}, "q");
             }},
        // The window's line takes up the scroll of the field that the paste makes long, which keeps it.
        Case{"APasteThatMakesAFieldLongKeepsItsScroll", Kind::Line, field, oneLine(19'990),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(40, [&] { twin.key(Qt::Key_Left); });
                 paste(twin, "a few words more");
                 typeAt(twin, {100, 20}, "q");
             }},
        Case{"TypingThatMakesAFieldLongKeepsItsScroll", Kind::Line, field, oneLine(20'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(40, [&] { twin.key(Qt::Key_Left); });
                 twin.type("w");
                 typeAt(twin, {100, 20}, "q");
             }},
        // Qt's field takes over a second here.
        Case{"UndoOfALongPasteEarlyInALongFieldIsQuickAndEndsAsQtsOwn", Kind::Line, field, oneLine(200'000),
             [](EditorTwin &twin) {
                 typeAndPasteAtTheStart(twin);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 typeAt(twin, {300, 20}, "q");
             }},
        // Its Undo brings back the selection that the paste replaced, which typing then replaces again.
        Case{"UndoOfALongPasteOverASelectionEarlyInALongFieldBringsTheSelectionBack", Kind::Line, field,
             oneLine(200'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 repeat(8, [&] { twin.key(Qt::Key_Right); });
                 repeat(5, [&] { twin.key(Qt::Key_Left, Qt::ShiftModifier); });
                 paste(twin, oneLine(60'000));
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.type("q");
             }},
        // Once the layer takes a step back itself, it takes back and makes again what the field's own did.
        Case{"UndoAndRedoAfterALongPasteEarlyInALongFieldGoOnAsQtsOwn", Kind::Line, field, oneLine(200'000),
             [](EditorTwin &twin) {
                 typeAndPasteAtTheStart(twin);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 typeAt(twin, {300, 20}, "q");
             }},
        // What the field's own Undo took back before, the layer's Redo makes again after the paste.
        Case{"RedoAfterAnUndoOfALongPasteEarlyInALongFieldBringsBackWhatTheFieldTookBackBefore", Kind::Line, field,
             oneLine(200'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 paste(twin, oneLine(60'000));
                 twin.type("cd");
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 twin.type("e");
             }},
        Case{"AThirdClickSelectsAllOfALongField", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.doubleClick({100, 20});
                 twin.click({100, 20});
             }},
        // The field's rule scrolls once for a move of the cursor; run twice, it can bring the line's end into view.
        Case{"AClickPastTheViewsEdgeNearALongFieldsEndScrollsAsQtsOwn", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 repeat(100, [&] { twin.key(Qt::Key_Left); });
                 repeat(70, [&] { twin.key(Qt::Key_Right, Qt::ShiftModifier); });
                 twin.key(Qt::Key_Delete);
                 twin.click({2, 20});
                 twin.click({100, 20});
             }},
        // Qt's note holds a press until the mouse goes sideways further than a drag starts, or the button goes up, so a
        // drag mostly down selects nothing; here the window takes the press, which its area would take for a third click.
        Case{"ADragMostlyDownFromAPressNearAnEarlierDoubleClickInALongNoteSelectsNothing", Kind::Area, {480, 80},
             prose(31'000),
             [](EditorTwin &twin) {
                 doubleClickAndMoveTheWindow(twin);
                 twin.drag({118, 14}, {125, 90});
             }},
        // The window has moved since the double click, so the press is no third click to Qt's note, where it lands
        // near where the double click stood in the area's window.
        Case{"AShiftClickNearAnEarlierDoubleClickInALongNoteSelectsFromTheCursor", Kind::Area, {480, 80},
             prose(31'000),
             [](EditorTwin &twin) {
                 doubleClickAndMoveTheWindow(twin);
                 twin.drag({300, 40}, {60, 14});
                 twin.click({120, 18}, Qt::ShiftModifier);
             }},
        // An Undo with nothing to take back leaves Qt's note as it was, and a Shift+click on its cursor then keeps the
        // selection that the note made itself.
        Case{"AShiftClickOnTheCursorAfterAnUndoOfNothingInALongNoteKeepsTheSelection", Kind::Area, {480, 80},
             prose(30'000),
             [](EditorTwin &twin) {
                 twin.drag({9, 8}, {299, 63});
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.click({344, 62}, Qt::ShiftModifier);
             }},
        // A paste of all of the text over all of it leaves the area's text as it was; Qt's note forgets the
        // double-clicked word all the same, and a later Shift+click goes by characters.
        Case{"AShiftClickAfterAPasteOfAllOverAllOfALongNoteGoesByCharacters", Kind::Area, {480, 80}, prose(26'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End, Qt::ControlModifier);
                 twin.doubleClick({159, 58});
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.click({231, 34}, Qt::ShiftModifier);
             }},
        // Qt's note takes back typing over a selection that ran forwards to its cursor with the cursor carried past
        // what it puts back, and so leaves the view where it stood; a drag then goes from the same place.
        Case{"UndoOfReturnOverASelectionMadeForwardsInALongNoteLeavesTheViewAsQtsOwn", Kind::Area, {1000, 150},
             prose(27'000),
             [](EditorTwin &twin) {
                 twin.click({927, 77}, Qt::ShiftModifier);
                 twin.wheel({304, 148}, -240);
                 twin.key(Qt::Key_Return);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.drag({214, 39}, {604, 7});
             }},
        // Qt's field tells a selection that its Undo brings back where it held one before, and Right then ends it. A
        // paste this long the layer takes back itself.
        Case{"RightAfterAnUndoFromASelectionOfALongFieldEndsTheSelectionItBroughtBack", Kind::Line, field,
             oneLine(45'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_C, Qt::ControlModifier);
                 twin.type("ab");
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_V, Qt::ControlModifier);
                 twin.click({100, 20});
                 twin.key(Qt::Key_End, Qt::ShiftModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Right);
                 twin.type("q");
             }},
        // The field's Undo tells the selection that it brings back by its start and then its end; in between it seems
        // to hold one untold, which must not keep Right from ending it, nor the letter typed then from replacing it.
        Case{"RightAfterAnUndoOfADeletedSelectionInAFieldMadeShortEndsTheSelection", Kind::Line, field,
             oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.type("szn");
                 twin.key(Qt::Key_Backspace);
                 twin.key(Qt::Key_Left);
                 twin.click({194, 35}, Qt::ShiftModifier);
                 twin.key(Qt::Key_Delete);
                 twin.key(Qt::Key_A, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Right);
                 twin.type("q");
             }},
        // A Redo takes the cursor from the end of what it takes away to the change's place, and the line end that it
        // puts in carries it on: Qt's note shows only where the cursor ends.
        Case{"RedoOfReturnOverASelectionMadeForwardsInALongNoteShowsWhereTheCursorEnds", Kind::Area, {480, 75},
             prose(49'000),
             [](EditorTwin &twin) {
                 twin.drag({38, 53}, {278, 94});
                 twin.key(Qt::Key_Return);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 typeAt(twin, {412, 40}, "q");
             }},
        Case{"ADragFromAThirdClickInALongFieldSelectsFromItsStart", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 twin.doubleClick({100, 20});
                 twin.drag({100, 20}, {60, 40});
             }},
        // The field's own press waits until the mouse goes further than a drag starts, or the button goes up.
        Case{"ADragShorterThanADragStartSelectsNothingInALongField", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.drag({300, 20}, {292, 30});
             }},
        Case{"APressHeldLongInALongFieldMovesNothing", Kind::Line, field, oneLine(30'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.hold({100, 20}, QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
             }},
        Case{"DraggingAfterUndoingACutOfAllOfALongFieldSelectsWhatItPasses", Kind::Line, field,
             oneLine(50'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_End);
                 twin.key(Qt::Key_Home, Qt::ShiftModifier);
                 twin.key(Qt::Key_X, Qt::ControlModifier);
                 twin.key(Qt::Key_Z, Qt::ControlModifier);
                 twin.drag({336, 12}, {417, 34});
             }},
        Case{"SelectingToTheEndOfALongFieldKeepsTheSelection", Kind::Line, field, oneLine(40'000),
             [](EditorTwin &twin) {
                 twin.key(Qt::Key_Home);
                 twin.key(Qt::Key_Right, Qt::ShiftModifier);
                 twin.key(Qt::Key_End, Qt::ShiftModifier);
                 twin.type("w");
             }}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

/// A selection across paragraphs whose window would not fit about it.
TEST(EditorWindow, ALongSelectionLeavesTheWindowStillWhenIdle)
{
    QString text;
    while (text.size() < 60'000)
        text += QString(1'990, u'p') + "\n";
    EditorTwin twin(Kind::Area, note);
    twin.setText(text);
    // From the middle, so that a window about the selection and its lines would take in more than its reach.
    twin.key(Qt::Key_End, Qt::ControlModifier);
    while (twin.ours().cursor > 40'000)
        twin.key(Qt::Key_Up);
    while (twin.ours().selectionEnd - twin.ours().selectionStart < 15'800)
        twin.key(Qt::Key_Up, Qt::ShiftModifier);
    int moves = 0;
    const auto *window = twin.ourEditor()->findChild<TextWindow *>();
    QObject::connect(window, &TextWindow::moved, [&] { ++moves; });
    for (int turn = 0; turn < 20; ++turn)
        twin.settle();
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(twin.ours(), twin.reference());
}

/// A click that ends a long note's selection where its cursor stands, on a line that the wheel left partly above the
/// view, brings the line into view, as Qt's note does, whose press ends its selection there.
TEST(EditorWindow, AClickThatEndsASelectionAtTheCursorOnALinePartlyAboveTheViewBringsItIn)
{
    EditorTwin twin(Kind::Area, note);
    twin.setText("a\nb\nc\nshort line\n" + prose(30'000));
    repeat(3, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
    twin.key(Qt::Key_End, Qt::ShiftModifier);
    twin.wheel({67, 131}, -120);
    twin.click({400, 4});
    EXPECT_EQ(twin.ours(), twin.reference());
    const auto contentY = [](QQuickItem *editor) {
        return areaOf(editor)->parentItem()->parentItem()->property("contentY").toDouble();
    };
    EXPECT_NEAR(contentY(twin.ourEditor()), contentY(twin.referenceEditor()), 0.5);
}

/// After the scroll bar took the view from the cursor, to where a window about the view still holds the cursor near
/// its edge and one about the cursor would not hold the view, keys that move nothing leave the window where it is.
TEST(EditorWindow, AKeyAfterTheScrollBarTookTheViewFromTheCursorLeavesTheWindowStill)
{
    EditorTwin twin(Kind::Area, message);
    // The window about the view starts at the long paragraph's start, before the cursor.
    twin.setText(oneLine(300) + "\n" + oneLine(3'800) + "\n" + oneLine(4'700) + "\n" + prose(22'000));
    twin.click({300, 140});
    twin.click({989, 155});
    twin.key(Qt::Key_C, Qt::ControlModifier);
    int moves = 0;
    const auto *window = twin.ourEditor()->findChild<TextWindow *>();
    QObject::connect(window, &TextWindow::moved, [&] { ++moves; });
    twin.key(Qt::Key_Shift);
    twin.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(moves, 0);
    typeAt(twin, {500, 200}, "q");
    EXPECT_EQ(twin.ours(), twin.reference());
}

/// Qt's field tells its Redo of a removal of all with its cursor past what is left, each time it tells a part of it,
/// and keeps it there, where typing puts a space before what is typed: the editor's cursor goes to the end.
TEST(EditorWindow, ARedoThatEmptiesALongFieldMovesItsWindowOnce)
{
    EditorTwin twin(Kind::Line, field);
    twin.setText(oneLine(30'000));
    twin.key(Qt::Key_A, Qt::ControlModifier);
    // A paste of nothing, which removes the selection.
    QGuiApplication::clipboard()->clear();
    twin.key(Qt::Key_V, Qt::ControlModifier);
    twin.type("🎉");
    twin.key(Qt::Key_Z, Qt::ControlModifier);
    twin.key(Qt::Key_Z, Qt::ControlModifier);
    int moves = 0;
    QObject::connect(twin.ourEditor()->findChild<TextWindow *>(), &TextWindow::moved, [&] { ++moves; });
    twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(twin.ours(), (EditorTwin::State{"", 0, 0, 0}));
    EXPECT_EQ(twin.reference().text, "");
    twin.type("q");
    EXPECT_EQ(twin.ours().text, "q");
}

/// Qt's field's own Redo of a Delete over a selection tells a selection from before its start, and its next Backspace
/// a cursor there, which no window holds.
TEST(EditorWindow, ABackspaceAfterAFieldsOwnRedoFromBeforeItsStartLeavesTheWindowStill)
{
    EditorTwin twin(Kind::Line, field);
    twin.setText(oneLine(25'619));
    twin.key(Qt::Key_A, Qt::ControlModifier);
    twin.type("yn");
    twin.key(Qt::Key_Left, Qt::ShiftModifier);
    twin.key(Qt::Key_Delete);
    twin.key(Qt::Key_Z, Qt::ControlModifier);
    twin.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    int moves = 0;
    QObject::connect(twin.ourEditor()->findChild<TextWindow *>(), &TextWindow::moved, [&] { ++moves; });
    twin.key(Qt::Key_Backspace);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(twin.ours(), twin.reference());
}

/// A press at the foot of the scroll bar takes the view to the end, even within one paragraph too long for the
/// window, which then breaks its lines a little otherwise than Qt's note breaks the whole paragraph.
TEST(EditorWindow, APressAtTheFootOfTheScrollBarShowsTheEndOfALongParagraph)
{
    EditorTwin twin(Kind::Area, note);
    const QString text = longParagraph();
    twin.setText(text);
    twin.click({note.width() - 2, note.height() - 4});
    typeAt(twin, {100, 30}, "q");
    EXPECT_GT(twin.reference().cursor, text.size() - 500);
    EXPECT_LT(std::abs(twin.ours().cursor - twin.reference().cursor), 160);
}

/// Where a field shows its cursor.
double cursorXOf(QQuickItem *field)
{
    const QQuickItem *input = lineInputOf(field);
    return input->mapToScene(input->property("cursorRectangle").toRectF().topLeft()).x();
}

/// As a long field turns to read right to left, a line left more than twice as wide as the view stands wholly past it,
/// as in Qt's field.
TEST(EditorWindow, DeletingAllButAWideEndOfALongFieldThatTurnsItToReadRightToLeftShowsNothingOfIt)
{
    EditorTwin twin(Kind::Line, {1000, 40});
    twin.setText(oneLine(30'000) + " " + turningToRightToLeft(50));
    deleteAllButTheEnd(twin);
    EXPECT_EQ(twin.ours(), twin.reference());
    EXPECT_NEAR(cursorXOf(twin.ourEditor()), cursorXOf(twin.referenceEditor()), 0.5);
}

/// A paste over all of a long field, at its end, that turns it to read right to left and leaves it narrower than the
/// field had scrolled along it leaves the view past the line's new end, as Qt's field does, where a click finds its
/// start.
TEST(EditorWindow, APasteThatTurnsALongFieldToReadRightToLeftAndNarrowsItLeavesTheViewPastItsEnd)
{
    EditorTwin twin(Kind::Line, {1000, 40});
    twin.setText(oneLine(40'000));
    twin.key(Qt::Key_End);
    twin.key(Qt::Key_A, Qt::ControlModifier);
    paste(twin, turningToRightToLeft(300));
    EXPECT_NEAR(cursorXOf(twin.ourEditor()), cursorXOf(twin.referenceEditor()), 0.5);
    twin.click({500, 20});
    EXPECT_EQ(twin.ours(), twin.reference());
}

/// A click that moves the window of a line that reads right to left leaves the view where it was, as Qt's field does,
/// where the window's first runs, digits after a line end, read otherwise than in the whole line.
TEST(EditorWindow, AClickThatMovesTheWindowOfALineThatReadsRightToLeftLeavesItsViewStill)
{
    const QString stretch = "1,250.75 " + arabic + QString::fromUtf16(u" a, sales customer, of Stra\u00DFe order \n");
    EditorTwin twin(Kind::Line, {1000, 40});
    // The cursor at the end, past a long word at the line's far end, shows text far before it.
    twin.setText(arabic + " " + stretch.repeated(500) + QString(4'001, 'q'));
    twin.click({567, 18});
    EXPECT_EQ(twin.ours(), twin.reference());
    EXPECT_NEAR(cursorXOf(twin.ourEditor()), cursorXOf(twin.referenceEditor()), 0.5);
}

/// A double click left of the view's start, in the field's padding, selects the word that its second press scrolled
/// under the mouse, as Qt's field does: each press brings its cursor to the view's edge.
TEST(EditorWindow, ADoubleClickBeforeALongFieldsViewSelectsTheWordThatItsSecondPressScrolledIn)
{
    EditorTwin twin(Kind::Line, field);
    twin.setText(QString("order 1,250.75 a of Q3 ").repeated(1'200));
    twin.key(Qt::Key_End);
    twin.doubleClick({1, 20});
    EXPECT_EQ(twin.ours(), twin.reference());
}

/// A press soon after a double click that scrolled a long field, where the double-clicked word now stands, is a press
/// and no third click, as in Qt's field, which measures near in its view, and a Shift+press extends the word's
/// selection; a double click soon after another times a third click from the first, as there.
TEST(EditorWindow, APressWhereALongFieldScrolledItsDoubleClickedWordIsNoThirdClick)
{
    const struct
    {
        const char *name;
        bool clicksTwice;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"where the word scrolled", false, {}},
                 {"with Shift where the word scrolled", false, Qt::ShiftModifier},
                 {"near a second double click", true, {}}};
    for (const auto &press : cases) {
        SCOPED_TRACE(press.name);
        EditorTwin twin(Kind::Line, field);
        twin.setText(QString("order 1,250.75 a of Q3 ").repeated(1'200));
        twin.key(Qt::Key_End);
        const auto lineAt = [&] { return lineInputOf(twin.ourEditor())->mapToScene({0, 0}).x(); };
        const double before = lineAt();
        // The word goes on before the view, which the double click scrolls to its start.
        twin.doubleClick({12, 20});
        QPoint pressed(int(std::lround(lineAt() - before)) + 12, 20);
        ASSERT_GT(pressed.x(), 12 + QGuiApplication::styleHints()->startDragDistance());
        if (press.clicksTwice) {
            twin.doubleClick(pressed + QPoint(60, 0));
            pressed += QPoint(62, 0);
        }
        twin.click(pressed, press.modifiers);
        EXPECT_EQ(twin.ours(), twin.reference());
    }
}

/// A paste over all but the last letter of a little less than was there leaves the line's end inside the view, which
/// the field's rule brings to the view's edge, with the cursor before that letter.
TEST(EditorWindow, APasteOfALittleLessOverAllButTheEndOfALongFieldShowsTheLinesEnd)
{
    EditorTwin twin(Kind::Line, field);
    twin.setText(oneLine(30'000));
    twin.key(Qt::Key_A, Qt::ControlModifier);
    twin.key(Qt::Key_Left, Qt::ShiftModifier);
    paste(twin, "z" + oneLine(29'990));
    EXPECT_EQ(twin.ours(), twin.reference());
    EXPECT_NEAR(cursorXOf(twin.ourEditor()), cursorXOf(twin.referenceEditor()), 0.5);
}

/// A paragraph too long to measure for the scroll bar is reckoned once, and not measured again and again.
TEST(EditorWindow, AWordTooLongToMeasureLeavesTheEditorIdle)
{
    EditorTwin twin(Kind::Area, note);
    twin.setText(prose(30'000) + "\n" + QString(2 * TextExtent::longestMeasured, u'w'));
    auto *window = twin.ourEditor()->findChild<AreaWindow *>();
    twin.settle();
    int measures = 0;
    QObject::connect(window, &AreaWindow::extentChanged, [&] { ++measures; });
    for (int turn = 0; turn < 20; ++turn)
        twin.settle();
    EXPECT_EQ(measures, 0);
}

/// A window whose own first letter goes the other way than the whole text's.
TEST(EditorWindow, AWindowShowsItsCursorWhereTheWholeTextWould)
{
    EditorTwin twin(Kind::Area, note);
    twin.setText("\u05D0 " + prose(30'000));
    twin.key(Qt::Key_End, Qt::ControlModifier);
    const auto cursorOf = [](QQuickItem *editor) { return areaOf(editor)->property("cursorRectangle").toRectF(); };
    EXPECT_EQ(cursorOf(twin.ourEditor()).x(), cursorOf(twin.referenceEditor()).x());
    EXPECT_EQ(twin.ours(), twin.reference());
}

/// How much of a window is drawn dark, as letters are.
int darkPixelsOf(QQuickWindow *window)
{
    const QImage image = window->grabWindow();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

/// The Undo leaves the window shorter than what the area draws all of, where it drew before only what lay in view
/// lines further down.
TEST(EditorWindow, ANoteDrawsItsTextAfterAnUndoThatShortensItsWindow)
{
    EditorTwin twin(Kind::Area, note);
    twin.setText(prose(30'000));
    twin.click({300, 40});
    repeat(3, [&] { twin.key(Qt::Key_Down, Qt::ShiftModifier); });
    paste(twin, prose(3'000));
    twin.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(twin.ours(), twin.reference());
    const int drawn = darkPixelsOf(twin.referenceEditor()->window());
    EXPECT_GT(drawn, 1'000);
    // Ours draws its letters a shade lighter.
    EXPECT_GT(darkPixelsOf(twin.ourEditor()->window()), drawn / 2);
}

} // namespace
} // namespace zavo::test

namespace zavo::test {
namespace {

TEST(EditorWindow, AFieldKeepsTheTextThatItIsMadeWith)
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/");
    const QString longText(30'000, u'w');
    for (const QString &given : {QString("given"), longText}) {
        QQmlComponent component(&engine);
        component.setData("import ZavoDesk\nEntry { text: \"" + given.toUtf8() + "\" }", QUrl("qrc:/Made.qml"));
        const std::unique_ptr<QObject> field(component.create());
        ASSERT_TRUE(field) << component.errorString().toStdString();
        EXPECT_EQ(field->property("text").toString(), given);
        EXPECT_EQ(field->findChild<TextWindow *>()->windowed(), given.size() > TextWindow::longest);
    }
}

} // namespace
} // namespace zavo::test
