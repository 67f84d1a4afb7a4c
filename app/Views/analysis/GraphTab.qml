import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property GraphTabModel tab

    Rectangle {
        objectName: root.tab.prefix + "SalesGraph"
        anchors.fill: parent
        visible: root.tab.emptyText === ""
        color: Styles.analysisColor

        FigureChoice {
            id: value
            width: parent.width / 2
            captionName: root.tab.prefix + "GraphValText"
            caption: Lang.text("Showing")
            choiceName: root.tab.prefix + "GraphValLabel"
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
        messageName: root.tab.prefix + "GraphValText"
        message: root.tab.emptyText
    }
}
