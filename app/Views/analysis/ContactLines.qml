pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

// The phone numbers or the e-mail addresses of a ContactCell.
Column {
    id: root

    property string icon
    property alias values: repeater.model
    property bool takesTab

    // Of the line at this position: what it shows may be cut.
    signal pressed(int line)

    width: parent.width
    visible: repeater.count > 0

    Repeater {
        id: repeater

        Tappable {
            id: line

            required property int index
            required property string modelData

            width: root.width
            activeFocusOnTab: root.takesTab || activeFocus
            text: modelData
            padding: 4
            leftPadding: 28
            contentItem: PlainLabel {
                text: line.text
                color: "#666666"
                Accessible.ignored: true
            }
            onClicked: root.pressed(index)

            Icon {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: root.icon
            }
        }
    }
}
