import QtQuick

// What a popup's panel stands on. Escape cancels.
FocusScope {
    id: root

    property bool dimmed: true

    signal cancelled
    signal tappedOutside

    Keys.onEscapePressed: cancelled()

    Rectangle {
        anchors.fill: parent
        color: root.dimmed ? "#66000000" : "transparent"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onClicked: root.tappedOutside()
            onWheel: event => event.accepted = true
        }
    }
}
