import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A tooltip below its parent.
T.ToolTip {
    id: root

    property bool wanted: false
    // The tooltip's own delay would run on after its parent has left the window.
    property alias wait: timer.interval

    y: (parent?.height ?? 0) + 4
    implicitWidth: Math.min(420, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 6
    padding: 6
    closePolicy: T.Popup.NoAutoClose

    onWantedChanged: if (!wanted) close()

    contentItem: PlainLabel {
        text: root.text
        font.pixelSize: Styles.micro
    }
    background: Rectangle {
        radius: 4
        border.color: "#CCCCCC"
    }

    Timer {
        id: timer
        interval: 700
        running: root.wanted && (root.parent?.Window.window ?? null) !== null
        onTriggered: root.open()
    }
}
