/*
 * Drives two windows alike, the program's editor at index 0 and Qt's own control at index 1, so
 * that their states can be compared. Keys, clicks and wheel turns go through onBoth(), which
 * activates each window in turn, repeats the action there and then settles both. Setting text,
 * copying state and scrolling write to the items directly instead. The program's editor takes its
 * text through "value" and the reference through "text", though both are read back through "text".
 */
#include "tests/support/app/EditorTwin.h"

#include "app/controls/AreaWindow.h"
#include "tests/support/app/EditorMarkup.h"
#include "tests/support/app/EventClock.h"
#include "tests/support/app/ShownSelection.h"

#include <QQmlComponent>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

namespace zavo::test {

static void activate(QQuickWindow &window)
{
    if (QGuiApplication::focusWindow() == &window)
        return;
    window.requestActivate();
    // An active window without a focus item fails too, since keys sent to it would reach no
    // editor.
    if (!QTest::qWaitForWindowActive(&window) || !window.activeFocusItem())
        throw std::runtime_error("A window of the twin takes no input.");
}

EditorTwin::EditorTwin(Kind kind, QSize size)
{
    m_engine.addImportPath("qrc:/");
    for (int side = 0; side < 2; ++side) {
        const char *markup = kind == Kind::Area ? (side == 1 ? referenceEditorMarkup : editorMarkup)
                                                : (side == 1 ? referenceFieldMarkup : fieldMarkup);
        QQmlComponent component(&m_engine);
        // Each arg() fills in the lowest marker left, so the width replaces every %1 and then the
        // height every %2.
        component.setData(QString(markup).arg(size.width()).arg(size.height()).toUtf8(), QUrl("qrc:/EditorTwin.qml"));
        m_windows[side].reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_windows[side])
            throw std::runtime_error(component.errorString().toStdString());
        QQuickWindow &window = *m_windows[side];
        // The second item is 40 high and sits right below the editor, so an editor of 300 by 200
        // needs a window of 300 by 240.
        window.resize(size + QSize(0, 40));
        window.show();
        (side == 0 ? m_ours : m_reference) = window.findChild<QQuickItem *>("subject");
        activate(window);
        (side == 0 ? m_ours : m_reference)->forceActiveFocus();
    }
    // Only ours is held to the time that an event may take.
    TimedApplication::ignore(m_windows[1].get());
    settle();
}

EditorTwin::~EditorTwin()
{
    // The pointer is static and would outlast this window; a later window at the same address
    // would then go untimed.
    TimedApplication::ignore(nullptr);
}

EditorTwin::State EditorTwin::stateOf(const QQuickItem *editor) const
{
    const auto [start, end] = shownSelection(editor);
    return {editor->property("text").toString(), editor->property("cursorPosition").toInt(), start, end};
}

template<typename Each>
void EditorTwin::onBoth(Each each)
{
    for (auto &window : m_windows) {
        // Each window is the active one while it takes its input, as a user's would be.
        activate(*window);
        each(*window);
    }
    settle();
}

void EditorTwin::setText(const QString &text)
{
    m_ours->setProperty("value", text);
    m_reference->setProperty("text", text);
    settle();
}

void EditorTwin::takeOurs()
{
    const State state = ours();
    m_reference->setProperty("text", state.text);
    // State holds the ends of the selection in order but not which one is the anchor, so it is
    // taken as the end away from the cursor. With 3 to 8 selected and the cursor at 3, select(8,
    // 3) leaves the reference's cursor at 3 too, and a later Shift+arrow moves the same end in
    // both.
    const int anchor = state.cursor == state.selectionStart ? state.selectionEnd : state.selectionStart;
    QMetaObject::invokeMethod(m_reference, "select", Q_ARG(int, anchor), Q_ARG(int, state.cursor));
    settle();
}

void EditorTwin::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    onBoth([&](QWindow &window) { QTest::keyClick(&window, key, modifiers); });
}

void EditorTwin::type(const QString &text)
{
    onBoth([&](QWindow &window) {
        // Goes by code points, so an emoji made of two surrogates arrives as one key event and is
        // not split.
        for (const char32_t character : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    });
}

void EditorTwin::click(QPoint point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    onBoth([&](QWindow &window) { QTest::mouseClick(&window, button, modifiers, point); });
}

void EditorTwin::doubleClick(QPoint point)
{
    onBoth([&](QWindow &window) { QTest::mouseDClick(&window, Qt::LeftButton, {}, point); });
}

void EditorTwin::drag(QPoint from, QPoint to)
{
    onBoth([&](QWindow &window) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        // Moves in quarters, as a real drag passes through points on its way: from x 0 to 100 it
        // goes by 25, 50 and 75, and the last step lands on the target.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&window, from + (to - from) * step / 4);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    });
}

void EditorTwin::hold(QPoint point, int milliseconds)
{
    onBoth([&](QWindow &window) {
        QTest::mousePress(&window, Qt::LeftButton, {}, point);
        QTest::qWait(milliseconds);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, point);
    });
}

/// A wheel's turn sets off a flick that runs by the clock, so the view is moved as it would have moved.
void EditorTwin::scroll(double pixels)
{
    for (const auto &window : m_windows) {
        for (auto *view : window->findChildren<QQuickItem *>()) {
            if (!view->inherits("QQuickFlickable"))
                continue;
            // With 500 of content in a view 200 high the bottom is 300, so scrolling 400 from the
            // top stops there. Content shorter than the view gives 0, which keeps the bounds of
            // clamp in order.
            const double bottom = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
            view->setProperty("contentY", std::clamp(view->property("contentY").toDouble() + pixels, 0.0, bottom));
        }
    }
    settle();
}

void EditorTwin::leaveAndReturn()
{
    key(Qt::Key_Tab);
    // Qt reports Shift+Tab as Key_Backtab, which is also what the reference's own key handler
    // listens for.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
}

void EditorTwin::wheel(QPoint point, int angle)
{
    onBoth([&](QWindow &window) {
        // The angle goes in as the vertical delta, with no pixel delta: 120 stands for 15 degrees.
        QWheelEvent turn(point, window.mapToGlobal(QPointF(point)), {}, {0, angle}, Qt::NoButton, {}, Qt::NoScrollPhase,
                         false);
        QGuiApplication::sendEvent(&window, &turn);
    });
    for (const auto &window : m_windows) {
        for (auto *view : window->findChildren<QQuickItem *>()) {
            // Comparing positions before both views rest would depend on how far each flick had
            // got.
            if (view->inherits("QQuickFlickable")
                && !QTest::qWaitFor([view] { return !view->property("moving").toBool(); }, 5'000))
                throw std::runtime_error("The view does not stop moving.");
        }
    }
    settle();
}

void EditorTwin::settle()
{
    QCoreApplication::processEvents();
    // Handling the queue can post further events, which this delivers before anything is measured.
    QCoreApplication::sendPostedEvents();
    // The scroll bar measures a long text a while at a time; a user who comes to it that soon finds it reckoned.
    const auto *window = m_ours->findChild<AreaWindow *>();
    // An editor with no AreaWindow beneath it skips the wait.
    if (window && !QTest::qWaitFor([window] { return window->measured(); }, 5'000))
        throw std::runtime_error("The scroll bar does not finish measuring.");
}

// Gives the full length first, then at most 40 characters: a text of 12 is printed whole, and the
// minimum keeps first() within range.
void PrintTo(const EditorTwin::State &state, std::ostream *out)
{
    *out << "text of " << state.text.size() << " characters (\""
         << state.text.first(std::min<qsizetype>(40, state.text.size())).toStdString() << "\"...), cursor "
         << state.cursor << ", selected " << state.selectionStart << " to " << state.selectionEnd;
}

} // namespace zavo::test
