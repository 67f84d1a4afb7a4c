#include "tests/fuzz/editor/Player.h"

#include "app/controls/AreaWindow.h"
#include "app/controls/TextHistory.h"
#include "app/controls/TextWindow.h"
#include "tests/support/app/EditorMarkup.h"
#include "tests/support/app/EventClock.h"
#include "tests/support/app/ShownSelection.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QStyleHints>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QWheelEvent>

#include <cstdio>
#include <memory>

namespace zavo::fuzz {

namespace {

using test::editorMarkup;
using test::fieldMarkup;
using test::referenceEditorMarkup;
using test::referenceFieldMarkup;
using test::TimedApplication;

QStringList warnings;
QtMessageHandler printMessage = nullptr;

void noteWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings << message;
    printMessage(type, context, message);
}

/// What the key sends with it on a desktop: Ctrl+Z carries "\x1a".
QString textOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 1)) : QString();
    switch (key) {
    case Qt::Key_Return:
        return "\r";
    case Qt::Key_Backspace:
        return "\b";
    case Qt::Key_Delete:
        return "\x7f";
    case Qt::Key_Tab:
        return "\t";
    default:
        return {};
    }
}

/// One window: the editor under test or the reference.
class Side
{
public:
    Side(QQmlEngine &engine, const Case &subject, bool isReference)
    {
        const char *markup = subject.multiLine ? (isReference ? referenceEditorMarkup : editorMarkup)
                                               : (isReference ? referenceFieldMarkup : fieldMarkup);
        QQmlComponent component(&engine);
        component.setData(QString(markup).arg(subject.size.width()).arg(subject.size.height()).toUtf8(), {});
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window)
            qFatal("The window cannot be made: %s", qPrintable(component.errorString()));
        m_window->resize(subject.size + QSize(0, 40));
        m_window->setPosition(0, isReference ? subject.size.height() + 80 : 0);
        m_subject = m_window->findChild<QQuickItem *>("subject");
        m_other = m_window->findChild<QQuickItem *>("other");
        for (auto *item : m_window->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickFlickable"))
                m_flickable = item;
        }
        if (auto *window = m_subject->findChild<TextWindow *>())
            QObject::connect(window, &TextWindow::moved, [this] { ++moves; });
        if (isReference && subject.multiLine)
            m_document = m_subject->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        m_subject->setProperty(isReference ? "text" : "value", subject.text);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("The window is not shown.");
        activate();
        m_subject->forceActiveFocus();
        settle();
    }

    State state() const
    {
        const auto [start, end] = test::shownSelection(m_subject);
        return {m_subject->property("text").toString(),
                m_subject->property("cursorPosition").toInt(),
                start,
                end,
                clipboard,
                selection,
                m_other->hasFocus()};
    }

    bool canUndo() const { return m_subject->property("canUndo").toBool(); }
    const QWindow *window() const { return m_window.get(); }

    /// Where the view stands, for a trace.
    QString view() const
    {
        if (!m_flickable)
            return QString(" at x %1").arg(cursorX());
        // And where the cursor shows in the view, if the area holds it.
        QRectF cursor;
        QQuickItem *area = textItem();
        QMetaObject::invokeMethod(area, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                                  Q_ARG(int, area->property("cursorPosition").toInt()));
        const auto [top, offset] = viewTop();
        return QString(" at %1 of %2 (%3 into the line of place %4), cursor at %5,%6")
            .arg(m_flickable->property("contentY").toDouble())
            .arg(m_flickable->property("contentHeight").toDouble())
            .arg(offset)
            .arg(top)
            .arg(cursor.x())
            .arg(cursor.y() - m_flickable->property("contentY").toDouble());
    }

    /// The place of the whole text at the top of the view, and how far above that place's line the view begins.
    std::pair<int, double> viewTop() const
    {
        QQuickItem *area = textItem();
        if (!area)
            return {0, 0};
        const auto *window = m_subject->findChild<TextWindow *>();
        const int start = window ? window->start() : 0;
        const double contentY = m_flickable->property("contentY").toDouble();
        int shown = 0;
        QMetaObject::invokeMethod(area, "positionAt", Q_RETURN_ARG(int, shown), Q_ARG(double, 0),
                                  Q_ARG(double, contentY));
        return {start + shown, contentY - lineTop(area, shown)};
    }

    /// Shows the view from there, as after an Undo the editor shows it: the reference's own view began anew.
    void showFrom(const std::pair<int, double> &top)
    {
        if (QQuickItem *area = textItem()) {
            const double bottom =
                std::max(0.0, m_flickable->property("contentHeight").toDouble() - m_flickable->height());
            const double contentY = lineTop(area, top.first) + top.second;
            m_flickable->setProperty("contentY", std::clamp(contentY, 0.0, bottom));
            settle();
        }
    }

    /// Where a field shows its cursor, which tells its scroll.
    double cursorX() const
    {
        QQuickItem *input = fieldInput();
        QRectF rectangle;
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                                  Q_ARG(int, input->property("cursorPosition").toInt()));
        return input->mapToScene(rectangle.topLeft()).x();
    }

    /// Shows a field's cursor where the editor shows its own, as after an Undo: the reference's own view began anew.
    /// A field can be scrolled only by its own rule, which its width drives: laid out whole, then as wide as the view
    /// left of the cursor, it puts the cursor at the view's right edge, and then the view grows back to the right. A
    /// cursor at the view's left edge keeps the fresh view. A line that reads right to left keeps its scroll from its
    /// right end as the field grows: there the narrowed view puts the cursor at its left edge, as far from the right
    /// edge as the cursor is to stand.
    void showCursorAt(double x)
    {
        const double width = m_subject->width();
        const double left = m_subject->property("leftPadding").toDouble();
        const double padding = left + m_subject->property("rightPadding").toDouble();
        // Where a cursor at the view's start shows, as cursorX tells it: a field tells its places from inside its
        // padding.
        const double viewStart = m_subject->mapToScene({0, 0}).x();
        const double wanted = x - viewStart;
        if (wanted < 0 || wanted > width - padding)
            return;
        const bool rightToLeft = m_subject->property("text").toString().isRightToLeft();
        // The field keeps its cursor off the very edge by a little, which the first try measures.
        double narrow = padding + (rightToLeft ? width - padding - wanted : wanted);
        for (int attempt = 0; attempt < 2 && narrow > padding; ++attempt) {
            m_subject->setWidth(1e7);
            settle();
            if (!rightToLeft && cursorX() - viewStart < wanted)
                break;
            m_subject->setWidth(narrow);
            settle();
            if (!rightToLeft) {
                narrow += x - cursorX();
                continue;
            }
            m_subject->setWidth(width);
            settle();
            narrow += cursorX() - x;
        }
        m_subject->setWidth(width);
        settle();
    }

    /// The reference takes on the editor's text, with a fresh history.
    void takeOn(const State &state)
    {
        if (m_document) {
            // An edit of what differs, rather than a new text, keeps what the note holds of its text besides, as the
            // word that it double-clicked, which a later Shift+click goes from; then it forgets its history.
            const TextChange change = changeBetween(m_subject->property("text").toString(), state.text);
            QTextCursor edit(m_document);
            edit.setPosition(int(change.at));
            edit.setPosition(int(change.at + change.removed.size()), QTextCursor::KeepAnchor);
            edit.insertText(change.inserted);
            m_document->clearUndoRedoStacks();
            // Where Up and Down aim goes from the cursor's next move, measured on the text as laid out after the
            // edit, which a long one lays out only later; the cursor starts at the start, as with a new text.
            m_document->size();
            m_subject->setProperty("cursorPosition", 0);
        } else {
            // The same text again would keep the history.
            m_subject->setProperty("text", QString());
            m_subject->setProperty("text", state.text);
        }
        const int anchor = state.cursor == state.selectionStart ? state.selectionEnd : state.selectionStart;
        m_subject->setProperty("cursorPosition", anchor);
        QMetaObject::invokeMethod(m_subject, "moveCursorSelection", Q_ARG(int, state.cursor));
        settle();
    }

    /// Brings a cursor that stands past the text's end to the end, and tells whether it did.
    bool keepCursorInText()
    {
        const int end = int(m_subject->property("text").toString().size());
        if (m_subject->property("cursorPosition").toInt() <= end)
            return false;
        m_subject->setProperty("cursorPosition", end);
        settle();
        return true;
    }

    /// Only the editor's selection, where the text is the same: the history and the view stay.
    void takeSelection(const State &state)
    {
        const int anchor = state.cursor == state.selectionStart ? state.selectionEnd : state.selectionStart;
        QMetaObject::invokeMethod(m_subject, "select", Q_ARG(int, anchor), Q_ARG(int, state.cursor));
        settle();
    }

    /// Holds the field's selection untold, as its own Undo of a Delete leaves it, where Left and Right that would go
    /// off its end do nothing; the Delete then waits for Redo.
    void holdSelectionUntold()
    {
        QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_Delete, QString(), {});
        QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key_Z, QString(), Qt::ControlModifier);
        settle();
    }

    /// Only the window in front has the keyboard's focus; the clipboards of both are kept apart.
    void enter()
    {
        activate();
        QClipboard *shared = QGuiApplication::clipboard();
        if (shared->text() != clipboard)
            shared->setText(clipboard);
        if (shared->supportsSelection() && shared->text(QClipboard::Selection) != selection)
            shared->setText(selection, QClipboard::Selection);
    }

    void leave()
    {
        settle();
        // A user sees each step drawn before the next: Qt's control places a line's end otherwise until it drew it.
        m_window->grabWindow();
        QClipboard *shared = QGuiApplication::clipboard();
        clipboard = shared->text();
        if (shared->supportsSelection())
            selection = shared->text(QClipboard::Selection);
    }

    void play(const Step &step, QSet<QString> *had = nullptr)
    {
        QQuickWindow *window = m_window.get();
        switch (step.kind) {
        case Step::Key:
            for (int i = 0; i < step.repeat; ++i) {
                const QString before = textNow();
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key(step.key), textOf(step.key, step.modifiers),
                                    step.modifiers);
                fileApart(before, step.key == Qt::Key_V && step.modifiers == Qt::ControlModifier);
                // Each press of a held key leaves a text that Undo may go back to.
                if (had)
                    had->insert(m_subject->property("text").toString());
            }
            break;
        case Step::Type:
            for (const char32_t character : step.text.toUcs4()) {
                const QString typed = QString::fromUcs4(&character, 1);
                const QString before = textNow();
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, typed, {});
                fileApart(before);
            }
            break;
        case Step::Click:
            QTest::mouseClick(window, Qt::LeftButton, step.modifiers, step.at);
            break;
        case Step::DoubleClick:
            QTest::mouseDClick(window, Qt::LeftButton, {}, step.at);
            break;
        case Step::Drag:
            QTest::mousePress(window, Qt::LeftButton, {}, step.at);
            for (int part = 1; part <= 4; ++part)
                QTest::mouseMove(window, step.at + (step.to - step.at) * part / 4);
            QTest::mouseRelease(window, Qt::LeftButton, {}, step.to);
            break;
        case Step::MiddleClick: {
            const QString before = textNow();
            QTest::mouseClick(window, Qt::MiddleButton, {}, step.at);
            fileApart(before, true);
            break;
        }
        case Step::Wheel: {
            QWheelEvent turn(step.at, window->mapToGlobal(QPointF(step.at)), {}, {0, step.wheel}, Qt::NoButton, {},
                             Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window, &turn);
            break;
        }
        case Step::Clipboard:
            clipboard = step.text;
            break;
        case Step::Selection:
            selection = step.text;
            break;
        }
    }

    int moves = 0;
    QString clipboard;
    QString selection;

private:
    /// The reference note's text, as the next change's history must know it.
    QString textNow() const { return m_document ? m_subject->property("text").toString() : QString(); }

    /// A long note's history takes typing together with the typing just before it and with a paste or typing over a
    /// selection that it goes on from, as Qt's note does, but not with a paste that replaced nothing, which Qt's note
    /// takes it with. The reference files its next change apart after such a paste and any other change, as its
    /// document, marked unchanged, takes no more into the last step.
    void fileApart(const QString &before, bool pasted = false)
    {
        if (!m_document)
            return;
        const QString after = m_subject->property("text").toString();
        if (after.size() <= TextWindow::longest || after == before)
            return;
        const TextChange change = changeBetween(before, after);
        const bool typed = isTyped(change) && !pasted;
        if (!typed && !replacesWithText(change))
            m_document->setModified(false);
    }

    void activate()
    {
        if (QGuiApplication::focusWindow() == m_window.get())
            return;
        m_window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qFatal("The window does not take the focus.");
    }

    /// Until the view has stopped and nothing is left to do.
    void settle()
    {
        QCoreApplication::processEvents();
        if (m_flickable && !QTest::qWaitFor([this] { return !m_flickable->property("moving").toBool(); }, 5'000))
            qFatal("The view does not stop moving.");
        // The scroll bar measures a long text a while at a time; a user who comes to it that soon finds it reckoned.
        const auto *window = m_subject->findChild<AreaWindow *>();
        if (window && !QTest::qWaitFor([window] { return window->measured(); }, 5'000))
            qFatal("The scroll bar does not finish measuring.");
        QCoreApplication::processEvents();
    }

    QQuickItem *fieldInput() const { return test::lineInputOf(m_subject); }

    QQuickItem *textItem() const
    {
        if (!m_flickable)
            return nullptr;
        return m_flickable->property("contentItem").value<QQuickItem *>()->childItems().value(0);
    }

    static double lineTop(QQuickItem *area, int position)
    {
        QRectF rectangle;
        QMetaObject::invokeMethod(area, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle), Q_ARG(int, position));
        return rectangle.y();
    }

    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_subject = nullptr;
    QQuickItem *m_other = nullptr;
    QQuickItem *m_flickable = nullptr;
    // The reference note's, whose history goes as the editor's.
    QTextDocument *m_document = nullptr;
};

QString escaped(QStringView text)
{
    QString line = text.toString();
    return '"' + line.replace('\n', "\\n").replace('\r', "\\r") + '"';
}

QString differenceOf(const QString &ours, const QString &theirs)
{
    qsizetype at = 0;
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(at - 12, 0);
    return QString("%1 chars against %2, from %3: %4 against %5")
        .arg(ours.size())
        .arg(theirs.size())
        .arg(at)
        .arg(escaped(QStringView(ours).sliced(from).left(40)), escaped(QStringView(theirs).sliced(from).left(40)));
}

QString selectionOf(const State &state)
{
    return QString("cursor %1, selection %2-%3 of %4")
        .arg(state.cursor)
        .arg(state.selectionStart)
        .arg(state.selectionEnd)
        .arg(state.text.size());
}

std::optional<Failure> compare(const State &ours, const State &theirs, int step)
{
    if (ours.text != theirs.text)
        return Failure{Failure::Text, step, "the text differs: " + differenceOf(ours.text, theirs.text)};
    if (ours.cursor != theirs.cursor || ours.selectionStart != theirs.selectionStart
        || ours.selectionEnd != theirs.selectionEnd)
        return Failure{Failure::Cursor, step, selectionOf(ours) + " against " + selectionOf(theirs)};
    if (ours.clipboard != theirs.clipboard)
        return Failure{Failure::Clipboard, step,
                       "the clipboard differs: " + differenceOf(ours.clipboard, theirs.clipboard)};
    if (ours.selection != theirs.selection)
        return Failure{Failure::Clipboard, step,
                       "the X selection differs: " + differenceOf(ours.selection, theirs.selection)};
    if (ours.isAway != theirs.isAway)
        return Failure{Failure::Focus, step, ours.isAway ? "the focus left" : "the focus stayed"};
    return std::nullopt;
}

} // namespace

Player::Player(QQmlEngine &engine, Options options)
    : m_engine(engine)
    , m_options(options)
{
    if (!printMessage)
        printMessage = qInstallMessageHandler(noteWarning);
}

std::optional<Failure> Player::play(const Case &subject, const std::vector<Step> &steps)
{
    Side ours(m_engine, subject, m_options.selfCheck);
    Side reference(m_engine, subject, true);
    // Qt's control draws its whole line late, in the editor's turn, which times nothing of the editor's.
    TimedApplication::ignore(reference.window());
    const auto timesAll = qScopeGuard([] { TimedApplication::ignore(nullptr); });
    warnings.clear();
    if (auto failure = compare(ours.state(), reference.state(), -1))
        return failure;

    QSet<QString> seen{ours.state().text};
    // Until a text is long, the editor must be the plain control, Undo included.
    bool wasLong = subject.text.size() > TextWindow::longest;
    // Qt's field takes a press soon after a double click, by the clock, for a third click: only the step right after
    // one is meant so, and before any later press the time runs out. Qt's note takes any later press near it.
    const int doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QElapsedTimer sinceDoubleClick;
    int doubleClicked = -1;
    for (int index = 0; index < int(steps.size()); ++index) {
        const Step &step = steps[size_t(index)];
        const bool presses = step.kind == Step::Click || step.kind == Step::DoubleClick || step.kind == Step::Drag
                             || step.kind == Step::MiddleClick;
        if (presses && doubleClicked >= 0 && index > doubleClicked + 1
            && !sinceDoubleClick.hasExpired(doubleClickInterval)) {
            QThread::msleep(ulong(doubleClickInterval - sinceDoubleClick.elapsed() + 10));
        }
        // Qt's field tells a selection that its Undo brings back where it held one as the Undo came.
        const bool selectedBefore = ours.state().selectionStart != ours.state().selectionEnd;
        ours.enter();
        ours.moves = 0;
        TimedApplication::takeLongest();
        ours.play(step, &seen);
        ours.leave();
        const double longest = TimedApplication::takeLongest();
        const QString referenceBefore = reference.state().text;
        reference.enter();
        reference.play(step);
        reference.leave();
        // Qt's field can keep its cursor past its text's end after a Redo, where typing puts spaces before what is
        // typed; the editor keeps it at the end. Qt's field against itself keeps it there on both sides.
        if (!subject.multiLine && !m_options.selfCheck && reference.keepCursorInText() && m_options.trace)
            std::printf("(the reference's cursor stood past its text's end)\n");
        if (step.kind == Step::DoubleClick) {
            doubleClicked = index;
            sinceDoubleClick.start();
        }

        const State mine = ours.state();
        State theirs = reference.state();
        if (!warnings.isEmpty())
            return Failure{Failure::Warning, index, "Qt warns: " + warnings.join("; ")};
        // Qt's control takes as long as the whole text needs.
        if (longest > longestEventMs && !m_options.selfCheck)
            return Failure{Failure::Slow, index, QString("an event took %1 ms").arg(longest, 0, 'f', 0)};
        if (ours.moves > movesPerEvent * step.events())
            return Failure{Failure::Moves, index, QString("the window moved %1 times").arg(ours.moves)};

        wasLong = wasLong || mine.text.size() > TextWindow::longest || theirs.text.size() > TextWindow::longest;
        if (step.isUndoOrRedo() && wasLong && mine != theirs) {
            // Qt's field can file a step that changes nothing, as Ctrl+Backspace at the start does, which its Undo
            // takes back first: the next one reaches the change that the editor took back.
            const bool replays = mine.text != theirs.text && theirs.text == referenceBefore && reference.canUndo();
            if (replays) {
                reference.enter();
                reference.play(step);
                reference.leave();
                theirs = reference.state();
            }
            if (!seen.contains(mine.text))
                return Failure{Failure::Undo, index,
                               "it made a text it never had: " + differenceOf(mine.text, theirs.text)};
            if (m_options.trace)
                std::printf("(the reference, at %s, takes the editor's %s)\n", qPrintable(selectionOf(theirs)),
                            mine.text == theirs.text ? "selection" : "text");
            if (mine.text == theirs.text) {
                reference.takeSelection(mine);
                // The step that only the reference took moved its view too.
                if (replays)
                    reference.showFrom(ours.viewTop());
            } else {
                reference.takeOn(mine);
                reference.showFrom(ours.viewTop());
                if (reference.canUndo())
                    qFatal("The reference keeps its history after a new text.");
            }
            // The field's own Undo holds the selection that it brings back untold, unless it held one before.
            const bool untold =
                !subject.multiLine && step.isUndo() && mine.selectionStart != mine.selectionEnd && !selectedBefore;
            if (untold) {
                reference.enter();
                reference.holdSelectionUntold();
                reference.leave();
            }
            // Its Delete and Undo can scroll it, as a new text does, and its own Undo or Redo scrolled it otherwise.
            if (!subject.multiLine)
                reference.showCursorAt(ours.cursorX());
            theirs = reference.state();
        }
        seen.insert(mine.text);
        if (m_options.trace)
            std::printf("%3d: %-45s %s%s | %s%s\n", step.number, qPrintable(step.describe()),
                        qPrintable(selectionOf(mine)), qPrintable(ours.view()), qPrintable(selectionOf(theirs)),
                        qPrintable(reference.view()));
        if (auto failure = compare(mine, theirs, index))
            return failure;
    }
    return std::nullopt;
}

} // namespace zavo::fuzz
