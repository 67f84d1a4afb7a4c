#include "tests/support/app/EditorTwin.h"

#include <QQmlComponent>
#include <QTest>

#include <stdexcept>

namespace zavo::test {
namespace {

// The reference is set up as the program's editors set up their controls.
constexpr char areaMarkup[] = R"(
import QtQuick
import QtQuick.Templates as T
import ZavoDesk
Item {
    property Item editor: reference ? referenceArea : ours
    property bool reference
    Editor {
        id: ours
        visible: !reference
        anchors.fill: parent
        anchors.bottomMargin: 30
        focus: !reference
    }
    Flickable {
        visible: reference
        anchors.fill: parent
        anchors.margins: 1
        // Inside the editor's frame, as the editor's own view is.
        anchors.bottomMargin: 31
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.TextArea.flickable: T.TextArea {
            id: referenceArea
            implicitHeight: contentHeight + topPadding + bottomPadding
            focus: reference
            padding: 8
            rightPadding: 14
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            selectByKeyboard: true
            font.pixelSize: Styles.body
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        }
    }
    TextInput { y: parent.height - 25; width: 100; height: 20; activeFocusOnTab: true }
}
)";

constexpr char lineMarkup[] = R"(
import QtQuick
import QtQuick.Templates as T
import ZavoDesk
Item {
    property Item editor: reference ? referenceField : ours
    property bool reference
    Entry {
        id: ours
        visible: !reference
        width: parent.width
        focus: !reference
        activeFocusOnTab: true
    }
    T.TextField {
        id: referenceField
        visible: reference
        width: parent.width
        implicitHeight: Math.max(29, contentHeight + topPadding + bottomPadding)
        focus: reference
        activeFocusOnTab: true
        padding: 4
        leftPadding: 8
        rightPadding: 8
        selectByMouse: true
        font.pixelSize: Styles.body
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 2147483647
    }
    TextInput { y: parent.height - 25; width: 100; height: 20; activeFocusOnTab: true }
}
)";

} // namespace

EditorTwin::EditorTwin(Kind kind, QSize size)
{
    m_engine.addImportPath("qrc:/");
    QQmlComponent component(&m_engine);
    component.setData(kind == Kind::Area ? areaMarkup : lineMarkup, QUrl("qrc:/EditorTwin.qml"));
    for (int side = 0; side < 2; ++side) {
        m_roots[side].reset(
            qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"reference", side == 1}})));
        QQuickItem *root = m_roots[side].get();
        if (!root)
            throw std::runtime_error(component.errorString().toStdString());
        m_windows[side] = std::make_unique<QQuickWindow>();
        QQuickWindow &window = *m_windows[side];
        window.resize(size);
        root->setParentItem(window.contentItem());
        root->setSize(size);
        window.show();
        window.requestActivate();
        (side == 0 ? m_ours : m_reference) = root->property("editor").value<QQuickItem *>();
    }
    settle();
}

EditorTwin::~EditorTwin() = default;

EditorTwin::State EditorTwin::stateOf(const QQuickItem *editor) const
{
    return {editor->property("text").toString(), editor->property("cursorPosition").toInt(),
            editor->property("selectionStart").toInt(), editor->property("selectionEnd").toInt()};
}

static void activate(QQuickWindow &window)
{
    if (QGuiApplication::focusWindow() == &window)
        return;
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window) || !window.activeFocusItem())
        throw std::runtime_error("A window of the twin takes no input.");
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
        for (const char32_t character : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    });
}

void EditorTwin::click(QPoint point, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    onBoth([&](QWindow &window) { QTest::mouseClick(&window, button, modifiers, point); });
}

void EditorTwin::drag(QPoint from, QPoint to)
{
    onBoth([&](QWindow &window) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&window, from + (to - from) * step / 4);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    });
}

/// A wheel's turn sets off a flick that runs by the clock, so the view is moved as it would have moved.
void EditorTwin::scroll(double pixels)
{
    for (QQuickItem *editor : {m_ours, m_reference}) {
        QQuickItem *view = editor;
        while (view && !view->inherits("QQuickFlickable"))
            view = view == m_ours ? view->childItems().value(1) : view->parentItem();
        if (!view)
            continue;
        const double bottom = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
        view->setProperty("contentY", std::clamp(view->property("contentY").toDouble() + pixels, 0.0, bottom));
    }
    settle();
}

void EditorTwin::leaveAndReturn()
{
    key(Qt::Key_Tab);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
}

void EditorTwin::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void PrintTo(const EditorTwin::State &state, std::ostream *out)
{
    *out << "text of " << state.text.size() << " characters (\""
         << state.text.first(std::min<qsizetype>(40, state.text.size())).toStdString() << "\"...), cursor "
         << state.cursor << ", selected " << state.selectionStart << " to " << state.selectionEnd;
}

} // namespace zavo::test
