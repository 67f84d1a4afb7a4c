import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property ActivityTabModel tab
    readonly property bool isEmpty: tab.emptyText !== ""

    Rectangle {
        objectName: root.tab.isCustomer ? "SalesGrid" : "ProdSalesGrid"
        anchors.fill: parent
        color: Styles.analysisColor

        Item {
            anchors.fill: parent
            anchors.leftMargin: root.tab.isCustomer ? 20 : 0
            anchors.topMargin: root.tab.isCustomer ? 20 : 0
            anchors.rightMargin: root.tab.isCustomer ? 20 : 2

            FigureChoice {
                id: value
                width: parent.width / 2
                height: Math.max(implicitHeight, grouping.implicitHeight)
                visible: !root.isEmpty
                captionName: root.tab.isCustomer ? "ValText" : "ProdValText"
                caption: Lang.text("Showing")
                choiceName: root.tab.isCustomer ? "ValLabel" : "ProdValLabel"
                choice: root.tab.chosenValue
                onTapped: root.tab.GridValueTapped()
            }
            // Without the rule, the chosen value would seem to belong to the caption that follows it.
            Rectangle {
                anchors { left: value.right; verticalCenter: value.verticalCenter }
                width: 1
                height: 34
                visible: !root.isEmpty
                color: Styles.analysisRuleColor
            }
            FigureChoice {
                id: grouping
                anchors { left: value.right; right: parent.right }
                height: value.height
                visible: !root.isEmpty
                captionName: root.tab.isCustomer ? "GrpText" : "ProdGrpText"
                caption: Lang.text("Grouped by:")
                choiceName: root.tab.isCustomer ? "GrpLabel" : "ProdGrpLabel"
                choice: root.tab.chosenGrouping
                onTapped: root.tab.GroupByTapped()
            }
            // Takes the place of the caption "Showing", in the middle of its cell.
            PlainLabel {
                objectName: root.tab.isCustomer ? "ValText" : "ProdValText"
                width: value.width
                height: value.height
                visible: root.isEmpty
                text: root.tab.emptyText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            DataGrid {
                objectName: "grid"
                anchors { fill: parent; topMargin: value.height }
                visible: !root.isEmpty
                focus: true
                model: root.tab.grid
                Accessible.name: root.tab.title
                onCellDoubleTapped: (row, column) => root.tab.ZAVOgrid_CellDTapped(row, column)
            }
        }
    }
    LoadingOverlay {
        running: root.tab.loading.active && !root.isEmpty
    }
}
