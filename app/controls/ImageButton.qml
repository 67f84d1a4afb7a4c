import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A button that shows only an icon. Its text says what it does, to screen readers and in a tooltip.
Tappable {
    id: root

    property string icon
    property int iconSize: 24
    readonly property bool wantsTip: hovered && visible && text !== "" && Window.window !== null

    padding: 8

    onWantsTipChanged: if (!wantsTip) tip.close()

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

    // The tooltip's own delay would run on after the button has left the window.
    Timer {
        interval: 700
        running: root.wantsTip
        onTriggered: tip.open()
    }
    T.ToolTip {
        id: tip
        y: root.height + 4
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        margins: 6
        padding: 6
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
