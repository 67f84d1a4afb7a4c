import QtQuick
import ZavoDesk

// Lies over the Activity or the Graph tab, and tells that it is loading or has nothing to show.
Item {
    id: root

    required property FigureTabModel tab
    property alias messageName: message.objectName
    property alias message: message.text
    // Where the message stands, centred.
    property rect cell: Qt.rect(20, 20, width - 40, height - 40)

    anchors.fill: parent

    PlainLabel {
        id: message
        x: root.cell.x
        y: root.cell.y
        width: root.cell.width
        height: root.cell.height
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }
    LoadingOverlay {
        running: root.tab.loading.active && !message.visible
    }
}
