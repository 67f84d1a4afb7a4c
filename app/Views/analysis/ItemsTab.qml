pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property ItemsTabModel tab

    ItemList {
        objectName: root.tab.gridName
        anchors.fill: parent
        visible: count > 0 || root.tab.showsEmptyList
        focus: true
        model: root.tab.list
        Accessible.name: root.tab.title

        delegate: ListRow {
            id: row

            required property string description
            required property string name
            required property bool isGroup
            required property bool isOpen
            required property color backColour
            required property color textColour
            required property int rowHeight

            // The arrow is for the eye; a screen reader gets the state.
            readonly property bool expandable: isGroup
            readonly property bool expanded: isOpen

            text: name
            // The first row has the focus from the start, but is not selected before the user has touched the list.
            color: ListView.isCurrentItem && (root.tab.hasSelection || Styles.showsFocus) ? "#D3D3D3" : backColour
            horizontalPadding: 16
            verticalPadding: 8
            minimumHeight: Math.max(44, rowHeight)
            onClicked: root.tab.ZAVOgrid_CellTapped(index)
            onContextRequested: root.tab.Grid_CreatingSelectionMenu(index)

            contentItem: PlainLabel {
                text: row.description
                color: row.textColour
                font.family: "Arial"
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#24000000"
            }
            MouseArea {
                objectName: "rowResizeHandle"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 4
                cursorShape: Qt.SplitVCursor
                preventStealing: true
                onPositionChanged: event => root.tab.list.resizeRow(row.index, mapToItem(row, 0, event.y).y)
            }
        }
    }
}
