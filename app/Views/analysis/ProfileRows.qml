pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

// The fields of one kind of customer: each a caption, and a value that offers its choices.
Column {
    id: root

    required property ProfileTabModel tab
    property alias rows: repeater.model

    Layout.fillWidth: true
    // With the padding of the values, the texts stand 20 apart.
    spacing: 8

    Repeater {
        id: repeater

        RowLayout {
            id: row

            required property var modelData

            width: root.width

            PlainLabel {
                id: caption
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                text: row.modelData.caption
                color: Styles.captionColor
            }
            Tappable {
                id: value
                objectName: row.modelData.labelName
                Layout.maximumWidth: root.width - caption.implicitWidth - row.spacing
                text: root.tab.values[row.modelData.name]
                padding: 6
                contentItem: PlainLabel {
                    text: value.text
                    font.bold: true
                    horizontalAlignment: Text.AlignRight
                    Accessible.ignored: true
                }
                onClicked: root.tab.Label_OnTapped(row.modelData.field)

                Accessible.description: caption.text
            }
        }
    }
}
