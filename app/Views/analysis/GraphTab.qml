import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property GraphTabModel tab

    Rectangle {
        objectName: root.tab.isCustomer ? "SalesGraph" : "ProdSalesGraph"
        anchors.fill: parent
        color: Styles.analysisColor

        FigureChoice {
            id: value
            width: parent.width / 2
            visible: root.tab.emptyText === ""
            captionName: root.tab.isCustomer ? "GraphValText" : "ProdGraphValText"
            caption: Lang.text("Showing")
            choiceName: root.tab.isCustomer ? "GraphValLabel" : "ProdGraphValLabel"
            choice: root.tab.chosenValue
            onTapped: root.tab.GraphValTapped()
        }
        SalesChart {
            objectName: "flexChart"
            anchors { fill: parent; topMargin: value.height }
            visible: root.tab.emptyText === ""
            model: root.tab.chart
            Accessible.name: root.tab.title
        }
    }
    FigureStatus {
        tab: root.tab
        messageName: root.tab.isCustomer ? "GraphValText" : "ProdGraphValText"
        message: root.tab.emptyText
        cell: Qt.rect(0, 0, width / 2, value.height)
    }
}
