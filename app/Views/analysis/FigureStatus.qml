import QtQuick
import ZavoDesk

// Lies over the Activity or the Graph tab, and tells that it is loading or has nothing to show.
Item {
    id: root

    required property FigureTabModel tab
    property alias messageName: message.objectName
    property alias message: message.text

    anchors.fill: parent

    PlainLabel {
        id: message
        anchors { fill: parent; margins: 20 }
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
    }
    LoadingOverlay {
        running: root.tab.loading.active && !message.visible
    }
}
