import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import ZavoDesk

// A column of rows that scrolls when it is higher than its room.
Flickable {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing
    property real padding: 0
    // In a room to spare, the rows stand in the middle.
    property bool centred: false
    // Rows with Layout.fillHeight take the room to spare.
    property bool stretched: false

    implicitHeight: column.implicitHeight + 2 * padding
    contentHeight: Math.max(height, implicitHeight)
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    T.ScrollBar.vertical: ScrollBar {}

    flickableData: ColumnLayout {
        id: column
        x: root.padding
        y: root.centred ? Math.round((root.contentHeight - height) / 2) : root.padding
        width: root.width - 2 * root.padding
        height: root.stretched ? root.contentHeight - 2 * root.padding : implicitHeight
        spacing: 6
    }
}
