pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

ItemList {
    id: root

    required property PickElementPopupPageModel page

    objectName: "listStack"
    implicitHeight: contentHeight
    focus: true
    model: page.titles

    Accessible.name: Lang.text("Choices")

    delegate: ListRow {
        id: row

        required property string modelData

        horizontalPadding: 16
        text: modelData
        contentItem: PlainLabel {
            text: row.text
            color: root.page.isDestructive ? "#C62828" : Styles.darkTintColor
            font.pixelSize: Styles.small
            Accessible.ignored: true
        }
        onClicked: root.page.TapGestureRecognizer_Tapped(index)
    }
}
