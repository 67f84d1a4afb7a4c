import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// Anything that can be pressed, by mouse, touch, keyboard or screen reader. It is not an AbstractButton, because
// that would make a shortcut of the "&" in a customer's name.
T.Control {
    id: root

    property string text
    property color color: "transparent"
    property color borderColor: "transparent"
    property real radius: 4

    signal clicked
    // A right click, a long touch or the menu key.
    signal contextRequested

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    contentItem: PlainLabel {
        text: root.text
        Accessible.ignored: true
    }
    background: Rectangle {
        color: root.color
        radius: root.radius
        border.color: root.borderColor

        Rectangle {
            anchors.fill: parent
            visible: root.enabled && (root.hovered || mouse.pressed)
            radius: root.radius
            color: mouse.pressed ? "#24000000" : "#0F000000"
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (enabled && visible) clicked()

    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onMenuPressed: contextRequested()

    MouseArea {
        id: mouse
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: if (root.focusPolicy & Qt.ClickFocus) root.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: event => event.button === Qt.RightButton ? root.contextRequested() : root.clicked()
        onPressAndHold: event => {
            event.accepted = event.source !== Qt.MouseEventNotSynthesized
            if (event.accepted)
                root.contextRequested()
        }
    }
    FocusFrame {
        radius: root.radius
    }
}
