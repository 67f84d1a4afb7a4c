pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

// The captions of a DataGrid. Dragging the right edge of one resizes its column.
Item {
    id: root

    required property DataGridColumns columns

    implicitHeight: 32
    clip: true

    Accessible.role: Accessible.Row
    Accessible.name: Lang.text("Captions")

    Repeater {
        model: root.columns

        DataGridCell {
            id: cell
            height: root.height
            columns: root.columns
            text: caption
            font: columns.captionFont
            color: "lightgrey"
            textColor: "#000080"

            Accessible.role: Accessible.ColumnHeader
            Accessible.name: caption

            MouseArea {
                // Where the column would begin on screen if it never moved: scrolling follows a change of width.
                property real origin

                objectName: "resizeHandle"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: 10
                cursorShape: Qt.SplitHCursor
                onPressed: event => origin = mapToItem(root, event.x, 0).x - cell.width
                onPositionChanged: event => root.columns.resize(cell.column, mapToItem(root, event.x, 0).x - origin)
            }
        }
    }
}
