import QtQuick
import QtQuick.Layouts
import ZavoDesk

RowLayout {
    property alias caption: captionLabel.text
    property alias name: valueLabel.objectName
    property alias value: valueLabel.text

    Layout.minimumHeight: 50
    spacing: 10

    PlainLabel {
        id: captionLabel
        color: "#666666"
        font.pixelSize: 17
    }
    PlainLabel {
        id: valueLabel
        Layout.fillWidth: true
        color: "#111111"
        font.pixelSize: 17
        horizontalAlignment: Text.AlignRight
    }
}
