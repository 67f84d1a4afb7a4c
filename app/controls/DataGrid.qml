pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A read-only table whose header and first column stay in place. It makes only the cells in view.
// Give it an Accessible.name.
FocusScope {
    id: root

    required property DataGridModel model
    property bool selectsRows: false
    // Nothing is marked before the user has come to the grid.
    property bool hasSelection: false
    readonly property int barRoom: 12
    // A screen reader counts the rows and columns that are not made too.
    readonly property int rowCount: view.count
    readonly property int columnCount: madeColumns.sourceColumnCount

    // A double click, or Enter.
    signal cellDoubleTapped(int row, int column)

    function select(row: int, column: int) {
        view.currentIndex = row
        madeColumns.select(column)
        view.forceActiveFocus()
    }

    onActiveFocusChanged: if (activeFocus) hasSelection = true

    Accessible.role: Accessible.Table

    DataGridColumns {
        id: madeColumns
        source: root.model
        density: root.Screen.devicePixelRatio
        viewWidth: view.width
        scrollX: view.contentX
        onScrollRequested: scrollX => view.contentX = scrollX
    }
    Rectangle {
        anchors.fill: parent
        color: Styles.analysisColor
    }
    DataGridHeader {
        id: header
        width: view.width
        columns: madeColumns
    }
    ListView {
        id: view
        anchors { fill: parent; topMargin: header.height; rightMargin: root.barRoom; bottomMargin: root.barRoom }
        model: root.model
        contentWidth: madeColumns.totalWidth
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        cacheBuffer: 0
        reuseItems: true
        clip: true
        focus: true
        activeFocusOnTab: true

        // The bars stand beside the cells, where they cover no digit.
        T.ScrollBar.vertical: ScrollBar {
            parent: root
            x: view.width
            y: view.y
            height: view.height
        }
        T.ScrollBar.horizontal: ScrollBar {
            parent: root
            y: view.y + view.height
            width: view.width
        }

        Keys.onPressed: event => event.accepted = madeColumns.handleKey(event.key, event.modifiers)
                                 || Scrolling.jump(view, event.key)
        Keys.onReturnPressed: if (count > 0) root.cellDoubleTapped(currentIndex, madeColumns.current)
        Keys.onEnterPressed: if (count > 0) root.cellDoubleTapped(currentIndex, madeColumns.current)

        delegate: FocusScope {
            id: row

            required property int index
            required property list<string> cells
            readonly property bool isSelected: root.hasSelection && ListView.isCurrentItem

            // A row stays in view, and its cells move.
            x: view.contentX
            width: view.width
            height: madeColumns.rowHeight

            Accessible.role: Accessible.Row
            Accessible.name: cells[0] ?? ""

            // A row that waits to be reused must not be read out.
            ListView.onPooled: visible = false
            ListView.onReused: visible = true

            Repeater {
                model: madeColumns

                DataGridCell {
                    id: cell

                    readonly property bool isSelected: row.isSelected && (root.selectsRows || focus)

                    height: row.height
                    columns: madeColumns
                    text: row.cells[column] ?? ""
                    focus: column === madeColumns.current
                    color: isSelected ? Qt.tint(background, "#401F5FD1") : background

                    Accessible.role: Accessible.Cell
                    Accessible.name: text
                    Accessible.description: isFrozen ? caption : row.Accessible.name + ", " + caption
                    Accessible.focusable: true
                    Accessible.selectable: true
                    Accessible.selected: isSelected
                    Accessible.onPressAction: root.cellDoubleTapped(row.index, column)
                    onActiveFocusChanged: if (activeFocus) hint.focused = cell

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: cell.isCutShort
                        onClicked: root.select(row.index, cell.column)
                        onDoubleClicked: root.cellDoubleTapped(row.index, cell.column)
                        onContainsMouseChanged: hint.pointedAt = containsMouse && cell.isCutShort ? cell : null
                    }
                    FocusFrame {
                        visible: cell.activeFocus && (Styles.showsFocus || !root.selectsRows)
                        radius: 0
                    }
                }
            }
        }
    }
    // The whole text of a cut cell, under the pointer or else with the keyboard's focus.
    Hint {
        id: hint

        property DataGridCell pointedAt
        property DataGridCell focused
        readonly property DataGridCell cell: pointedAt
            ?? (Styles.showsFocus && focused?.activeFocus && focused.isCutShort ? focused : null)

        parent: cell ?? root
        wanted: cell?.visible ?? false
        text: cell?.text ?? ""
    }
}
