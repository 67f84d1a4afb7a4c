import QtQuick
import QtQuick.Layouts
import ZavoDesk

Item {
    id: root

    required property SettingRowModel modelData
    property color valueColor: Styles.darkTintColor
    property int captionSize: Styles.small

    Layout.fillWidth: true
    implicitHeight: Math.max(28, caption.implicitHeight, value.implicitHeight)

    PlainLabel {
        id: caption
        objectName: root.modelData.captionName
        width: root.width - value.width - 10
        height: root.height
        text: root.modelData.caption
        color: Styles.captionColor
        font.pixelSize: root.captionSize
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }
    Tappable {
        id: value
        objectName: root.modelData.valueName
        anchors.right: parent.right
        width: Math.min(Math.max(90, Math.ceil(implicitWidth)), root.width / 2)
        height: root.height
        enabled: root.modelData.isPressable
        text: root.modelData.value
        horizontalPadding: 8
        Accessible.role: enabled ? Accessible.Button : Accessible.StaticText
        Accessible.description: root.modelData.caption
        onClicked: root.modelData.OnTapped()

        contentItem: PlainLabel {
            text: root.modelData.value
            color: root.valueColor
            font.bold: root.modelData.isPressable
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
