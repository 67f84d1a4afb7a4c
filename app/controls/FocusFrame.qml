import QtQuick
import ZavoDesk

// Marks its parent while that has the keyboard's focus.
Rectangle {
    anchors.fill: parent
    z: 1
    visible: Styles.showsFocus && parent.activeFocus
    color: "transparent"
    radius: 4
    border.color: Styles.focusColor
    border.width: 2
}
