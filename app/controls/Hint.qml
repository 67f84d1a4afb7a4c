import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A tooltip below its parent.
T.ToolTip {
    id: root

    y: (parent?.height ?? 0) + 4
    implicitWidth: Math.min(420, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 6
    padding: 6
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
