import QtQuick
import QtQuick.Layouts
import ZavoDesk

RowLayout {
    id: root

    required property SettingRowModel modelData
    property color valueColor: Styles.darkTintColor

    spacing: 10

    PlainLabel {
        objectName: root.modelData.captionName
        Layout.fillWidth: true
        Layout.minimumHeight: 30
        text: root.modelData.caption
        color: Styles.captionColor
    }
    PlainLabel {
        objectName: root.modelData.valueName
        Layout.rightMargin: 8
        visible: !root.modelData.isPressable
        text: root.modelData.value
        color: root.valueColor
    }
    Tappable {
        objectName: root.modelData.valueName
        Layout.minimumWidth: 90
        Layout.maximumWidth: Math.max(200, root.parent.width / 2)
        visible: root.modelData.isPressable
        text: root.modelData.value
        minimumHeight: 30
        horizontalPadding: 8
        Accessible.description: root.modelData.caption
        onClicked: root.modelData.OnTapped()

        contentItem: PlainLabel {
            text: root.modelData.value
            color: root.valueColor
            font.bold: true
            horizontalAlignment: Text.AlignRight
            Accessible.ignored: true
        }
    }
}
