import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property GraphTabModel tab

    Rectangle {
        objectName: root.tab.isCustomer ? "SalesGraph" : "ProdSalesGraph"
        anchors.fill: parent
        visible: root.tab.emptyText === ""
        color: Styles.analysisColor

        FigureChoice {
            id: value
            width: parent.width / 2
            captionName: root.tab.isCustomer ? "GraphValText" : "ProdGraphValText"
            caption: Lang.text("Showing")
            choiceName: root.tab.isCustomer ? "GraphValLabel" : "ProdGraphValLabel"
            choice: root.tab.chosenValue
            onTapped: root.tab.GraphValTapped()
        }
        SalesChart {
            objectName: "flexChart"
            anchors { fill: parent; topMargin: value.height }
            model: root.tab.chart
            Accessible.name: root.tab.title
        }
    }
    FigureStatus {
        tab: root.tab
        messageName: root.tab.isCustomer ? "GraphValText" : "ProdGraphValText"
        message: root.tab.emptyText
    }
}
