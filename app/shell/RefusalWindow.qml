import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import ZavoDesk

// Tells why the program cannot start, to someone who started it without a terminal.
T.ApplicationWindow {
    id: root

    required property string message

    title: "ZavoDesk"
    width: 440
    height: Math.max(160, content.implicitHeight + 48)
    color: "white"
    visible: true

    ColumnLayout {
        id: content
        anchors { fill: parent; margins: 24 }
        spacing: 20

        PlainLabel {
            objectName: "refusalMessage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.message
        }
        StyledButton {
            objectName: "refusalAccept"
            Layout.alignment: Qt.AlignRight
            Layout.minimumWidth: 100
            focus: true
            text: "OK"
            color: Styles.tintColor
            textColor: "white"
            bold: true
            onClicked: root.close()
        }
    }
}
