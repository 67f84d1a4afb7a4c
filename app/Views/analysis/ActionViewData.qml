import QtQuick
import QtQuick.Layouts
import ZavoDesk

// One entry of the actions list.
ListRow {
    id: root

    required property var modelData

    objectName: "ListPancakeView"
    text: modelData.caption
    minimumHeight: 60
    verticalPadding: 6
    horizontalPadding: 12

    Accessible.description: modelData.summary

    // Only one corner is round: the other three lie outside the clip, and a line closes each cut edge.
    Item {
        objectName: "ListPancake"
        anchors.fill: parent
        z: -1
        clip: true

        Rectangle {
            width: root.width + radius
            height: root.height + radius
            radius: 30
            border.color: "lightgray"
            gradient: Gradient {
                GradientStop { position: 0; color: "azure" }
                GradientStop { position: root.height / (root.height + 30); color: "lightblue" }
            }
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: "lightgray"
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "lightgray"
        }
    }

    contentItem: RowLayout {
        spacing: 10

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20

            Icon {
                anchors.centerIn: parent
                width: 30
                height: 30
                name: root.modelData.icon
            }
        }
        ColumnLayout {
            objectName: "ActionListText"
            spacing: 2

            PlainLabel {
                Layout.fillWidth: true
                text: root.text
                font.pixelSize: Styles.medium
            }
            PlainLabel {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.modelData.summary
                font.pixelSize: Styles.micro
            }
        }
    }
}
