pragma ComponentBehavior: Bound
import QtCharts
import QtQuick
import ZavoDesk

// Two columns a month. The month that is pointed at, or reached with the arrow keys, tells its figures.
Item {
    id: root

    required property SalesChartModel model

    Accessible.role: Accessible.Chart

    ChartView {
        id: chart
        anchors.fill: parent
        visible: months.count > 0
        antialiasing: true
        backgroundColor: Styles.analysisColor
        backgroundRoundness: 0
        localizeNumbers: true
        margins { left: 8; top: 0; right: 16; bottom: 0 }
        legend.alignment: Qt.AlignBottom
        legend.labelColor: Styles.darkTintColor
        legend.font.pixelSize: Styles.small

        BarSeries {
            barWidth: 0.75

            axisX: BarCategoryAxis {
                id: monthAxis
                categories: root.model.labels
                labelsAngle: 90
                labelsColor: Styles.darkTintColor
                labelsFont.pixelSize: Styles.micro
                truncateLabels: false
                gridVisible: false
                color: Styles.analysisRuleColor
            }
            axisY: ValuesAxis {
                id: valueAxis
                min: root.model.lowest
                max: root.model.highest
                tickCount: root.model.tickCount
                labelFormat: "%.0f"
                labelsColor: Styles.darkTintColor
                labelsFont.pixelSize: Styles.micro
                truncateLabels: false
                gridLineColor: "#DCE7EC"
                color: Styles.analysisRuleColor
            }

            BarSet {
                label: root.model.thisYearName
                values: root.model.thisYear
                color: "#1F4E9E"
                borderColor: "transparent"
            }
            BarSet {
                label: root.model.lastYearName
                values: root.model.lastYear
                color: "#E8833A"
                borderColor: "transparent"
            }
        }
    }
    ListView {
        id: months
        x: chart.plotArea.x
        y: chart.plotArea.y
        width: chart.plotArea.width
        height: chart.plotArea.height
        model: root.model.summaries
        orientation: ListView.Horizontal
        interactive: false
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        activeFocusOnTab: true

        delegate: Tappable {
            id: month

            required property string modelData

            objectName: "chartMonth"
            width: months.width / Math.max(1, months.count)
            height: months.height
            radius: 0
            activeFocusOnTab: false
            text: modelData
            Accessible.role: Accessible.StaticText

            Hint {
                x: (month.width - width) / 2
                y: -height
                wanted: month.visible && (Styles.showsFocus && months.activeFocus ? month.activeFocus : month.hovered)
                wait: 50
                text: month.text
            }
        }
    }
}
