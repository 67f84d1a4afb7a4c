import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// Anything that can be pressed, by mouse, touch, keyboard or screen reader. It is no AbstractButton, which would make
// a shortcut of the "&" in a customer's name, and no Control, which in Qt 6.4 ignores its Accessible.role.
Item {
    id: root

    // What a screen reader says. The contentItem shows it.
    property string text
    property Item contentItem
    property color color: "transparent"
    property color borderColor: "transparent"
    property real radius: 4
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real minimumHeight: 0
    readonly property alias hovered: mouse.containsMouse

    signal clicked
    // A right click, a long touch or the menu key.
    signal contextRequested

    implicitWidth: frame.implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(minimumHeight, frame.implicitContentHeight + topPadding + bottomPadding)
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (enabled && visible) clicked()

    // An item keeps the focus when it is hidden.
    Keys.enabled: visible
    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onMenuPressed: contextRequested()

    Rectangle {
        anchors.fill: parent
        color: root.color
        radius: root.radius
        border.color: root.borderColor
        border.width: root.borderColor.a > 0 ? 1 : 0
    }
    Rectangle {
        anchors.fill: parent
        visible: root.enabled && root.hovered
        color: mouse.pressed ? "#24000000" : "#0F000000"
        radius: root.radius
    }
    T.Control {
        id: frame
        anchors.fill: parent
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding
        topPadding: root.topPadding
        bottomPadding: root.bottomPadding
        contentItem: root.contentItem
        Accessible.ignored: true

        // Below the content, so that a button in there gets its own clicks.
        MouseArea {
            id: mouse

            property bool wasClicked: false

            anchors.fill: parent
            // Added, not or-ed: Qt 6.4 compiles no "|" to C++, and in the interpreter the first lookup of a Qt enum
            // costs the first page a few milliseconds.
            acceptedButtons: Qt.LeftButton + Qt.RightButton
            hoverEnabled: true
            onPressed: root.forceActiveFocus(Qt.MouseFocusReason)
            onReleased: wasClicked = true
            // The first half of a double click may have opened this page, and the second is not meant for it.
            // An accepted double click gives no clicked().
            onDoubleClicked: event => event.accepted = !wasClicked
            onClicked: event => event.button === Qt.RightButton ? root.contextRequested() : root.clicked()
            onPressAndHold: event => {
                event.accepted = event.source !== Qt.MouseEventNotSynthesized
                if (event.accepted)
                    root.contextRequested()
            }
        }
    }
    FocusFrame {
        radius: root.radius
    }
}
