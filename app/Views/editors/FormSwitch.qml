import QtQuick
import QtQuick.Layouts
import ZavoDesk

RowLayout {
    id: root

    property alias caption: captionLabel.text
    property alias captionName: captionLabel.objectName
    property alias checked: toggle.checked
    property alias switchName: toggle.objectName

    signal toggled(bool on)

    Layout.margins: 5
    Layout.leftMargin: 20
    Layout.rightMargin: 10
    spacing: 10

    PlainLabel {
        id: captionLabel
        Layout.fillWidth: true
        Layout.minimumHeight: 40
        color: Styles.captionColor
        Accessible.ignored: true
    }
    ToggleSwitch {
        id: toggle
        text: root.caption
        onToggled: on => root.toggled(on)
    }
}
