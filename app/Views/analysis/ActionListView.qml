pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property ActionListViewModel page

    ColumnLayout {
        objectName: "businessProfileStack"
        anchors.fill: parent
        spacing: 15

        Item {
            objectName: "ActionProfileStack"
            Layout.fillWidth: true
            // A long note must leave room for the actions.
            Layout.preferredHeight: Math.min(label.implicitHeight + 4, root.height / 3)

            Rectangle {
                objectName: "ActionPancake"
                anchors { fill: parent; margins: 2 }
                radius: 4
                gradient: Gradient {
                    GradientStop { position: 0; color: "whitesmoke" }
                    GradientStop { position: 1; color: root.page.classColour }
                }
            }
            WholeText {
                id: label
                objectName: "ActionLabel"
                anchors { fill: parent; margins: 2 }
                padding: 14
                text: root.page.itemText
                color: root.page.itemTextColour
                pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Item {
            objectName: "ZAVOProfileStack"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ItemList {
                objectName: "ActionView"
                anchors { fill: parent; leftMargin: 5; topMargin: 10; rightMargin: 10 }
                spacing: 4
                focus: true
                model: root.page.actions
                delegate: ActionViewData {
                    onClicked: root.page.Handle_ItemTapped(index)
                }
                Accessible.name: root.page.title
            }
        }
    }
}
