pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Controls
import ZavoDesk

// A button that shows only an icon. Its text says what it does, to screen readers and in a tooltip.
Tappable {
    id: root

    property string icon
    property int iconSize: 24

    padding: 8

    contentItem: Item {
        implicitWidth: root.iconSize
        implicitHeight: root.iconSize

        Icon {
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            name: root.icon
        }
    }

    Loader {
        anchors.fill: parent
        active: root.hovered && root.text !== ""
        sourceComponent: Controls.ToolTip {
            visible: true
            delay: 700
            closePolicy: Controls.Popup.NoAutoClose
            contentItem: PlainLabel {
                text: root.text
                font.pixelSize: Styles.micro
            }
            background: Rectangle {
                radius: 4
                border.color: "#CCCCCC"
            }
        }
    }
}
