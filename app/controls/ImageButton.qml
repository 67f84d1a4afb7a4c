import QtQuick
import QtQuick.Templates as T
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

    T.ToolTip {
        y: root.height + 4
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        margins: 6
        padding: 6
        visible: root.hovered && root.visible && root.text !== ""
        delay: 700
        closePolicy: T.Popup.NoAutoClose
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
