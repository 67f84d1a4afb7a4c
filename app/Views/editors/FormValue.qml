import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A caption, and its value at the other end of the row.
RowLayout {
    id: root

    property alias caption: captionLabel.text
    property alias captionName: captionLabel.objectName
    property int captionWidth: 90
    property alias value: valueLabel.text
    property alias valueName: valueLabel.objectName
    // Inside a FormButton, which speaks for it.
    property bool pressable: false

    Layout.margins: 5
    Layout.leftMargin: 20
    Layout.rightMargin: 10
    spacing: 10

    PlainLabel {
        id: captionLabel
        Layout.minimumWidth: root.captionWidth
        Layout.minimumHeight: 40
        color: Styles.captionColor
        Accessible.ignored: root.pressable
    }
    PlainLabel {
        id: valueLabel
        Layout.fillWidth: true
        color: root.pressable ? Styles.darkTintColor : Styles.captionColor
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: root.pressable
    }
    Icon {
        objectName: "DisclosureImg"
        visible: root.pressable
        implicitWidth: 9
        implicitHeight: 16
        name: "disclosure"
    }
}
