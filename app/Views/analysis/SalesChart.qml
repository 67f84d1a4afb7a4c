pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

// Two columns a month over a value axis, the months' names turned upright below, and the legend. The month that is
// pointed at, or reached with the arrow keys, tells its figures.
Rectangle {
    id: root

    required property SalesChartModel model
    readonly property color thisYearColor: "#1F4E9E"
    readonly property color lastYearColor: "#E8833A"

    color: Styles.analysisColor
    Accessible.role: Accessible.Chart

    // One label a step of the value axis, from the top, each centred on its line.
    Column {
        id: values
        x: 19
        y: plot.y - plot.step / 2

        Repeater {
            model: root.model.ticks

            PlainLabel {
                required property string modelData

                objectName: "chartValue"
                x: values.width - width
                height: plot.step
                text: modelData
                wrapMode: Text.NoWrap
                font.pixelSize: Styles.micro
            }
        }
    }
    Item {
        id: plot

        readonly property real step: height / Math.max(1, root.model.ticks.length - 1)
        readonly property real monthWidth: width / Math.max(1, root.model.thisYear.length)

        // Drawn in software, every opaque item is cut out of those behind it: four dozen columns of differing heights
        // would make the background's clip hundreds of rectangles, some 3 MB of spans each time the chart is drawn.
        // Short of opaque by less than a step of colour, the columns draw as before.
        opacity: 0.999

        anchors {
            left: values.right; leftMargin: 6; right: parent.right; rightMargin: 25
            top: parent.top; topMargin: 18; bottom: months.top; bottomMargin: 9
        }

        Repeater {
            model: root.model.ticks

            Rectangle {
                required property int index

                x: -5
                y: Math.round(index * plot.step)
                width: plot.width + 5
                height: 1
                color: index === root.model.ticks.length - 1 ? Styles.analysisRuleColor : "#DCE7EC"

                Rectangle {
                    width: 5
                    height: 1
                    color: Styles.analysisRuleColor
                }
            }
        }
        Repeater {
            model: root.model.thisYear.length + 1

            Rectangle {
                required property int index

                x: Math.round(index * plot.monthWidth)
                y: plot.height
                width: 1
                height: 5
                color: Styles.analysisRuleColor
            }
        }
        Rectangle {
            x: -1
            width: 1
            height: plot.height + 1
            color: Styles.analysisRuleColor
        }
        Repeater {
            model: root.model.thisYear.length

            Item {
                id: month

                required property int index
                readonly property real scale: height / (root.model.highest - root.model.lowest)
                readonly property real zero: root.model.highest * scale

                x: index * plot.monthWidth + plot.monthWidth / 8
                width: plot.monthWidth * 3 / 4
                height: plot.height

                // From zero to the amount, so that a loss hangs below the line of zero.
                Repeater {
                    model: [root.model.thisYear[month.index], root.model.lastYear[month.index]]

                    Rectangle {
                        required property int index
                        required property real modelData

                        x: index * width
                        y: month.zero - Math.max(0, modelData) * month.scale
                        width: month.width / 2
                        height: Math.abs(modelData) * month.scale
                        color: index === 0 ? root.thisYearColor : root.lastYearColor
                    }
                }
            }
        }
        ListView {
            id: tips
            anchors.fill: parent
            model: root.model.summaries
            orientation: ListView.Horizontal
            interactive: false
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            activeFocusOnTab: true

            delegate: Tappable {
                id: tip

                required property string modelData

                objectName: "chartMonth"
                width: plot.monthWidth
                height: plot.height
                radius: 0
                activeFocusOnTab: false
                text: modelData
                Accessible.role: Accessible.StaticText

                // Below the columns, where it hides nothing that can be pressed.
                Hint {
                    x: (tip.width - width) / 2
                    wanted: tip.visible && (Styles.showsFocus && tips.activeFocus ? tip.activeFocus : tip.hovered)
                    wait: 50
                    text: tip.text
                }
            }
        }
    }
    // Each name turned a quarter to the right, as tall as the longest.
    Row {
        id: months
        x: plot.x
        anchors { bottom: legend.top; bottomMargin: 12 }

        Repeater {
            model: root.model.labels

            Item {
                id: cell

                required property string modelData

                width: plot.monthWidth
                height: name.implicitWidth

                PlainLabel {
                    id: name
                    objectName: "chartMonthName"
                    anchors.centerIn: parent
                    rotation: 90
                    text: cell.modelData
                    wrapMode: Text.NoWrap
                    font.pixelSize: Styles.micro
                }
            }
        }
    }
    Row {
        id: legend
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        spacing: 12

        Key {
            text: root.model.thisYearName
            color: root.thisYearColor
        }
        Key {
            text: root.model.lastYearName
            color: root.lastYearColor
        }
    }

    component Key: Row {
        property alias text: caption.text
        property alias color: swatch.color

        spacing: 5

        Rectangle {
            id: swatch
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
        }
        PlainLabel {
            id: caption
            objectName: "chartLegend"
            wrapMode: Text.NoWrap
            font.pixelSize: Styles.small
        }
    }
}
