pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

// Shows only while it runs.
Item {
    id: root

    property bool running: false
    property color color: Styles.darkTintColor

    implicitWidth: 50
    implicitHeight: 50
    visible: running

    Accessible.role: Accessible.ProgressBar
    Accessible.name: root.running ? Lang.text("Loading") : ""

    Item {
        anchors.fill: parent

        NumberAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
        }
        Repeater {
            // Most indicators never run, and their spokes would only cost the page its start.
            model: root.running ? 8 : 0

            Item {
                id: spoke

                required property int index

                width: root.width
                height: root.height
                rotation: index * 45

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.height / 8
                    width: root.width / 8
                    height: width
                    radius: width / 2
                    color: root.color
                    opacity: (spoke.index + 1) / 8
                }
            }
        }
    }
}
