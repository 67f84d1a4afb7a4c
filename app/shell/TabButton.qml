import QtQuick
import QtQuick.Layouts
import ZavoDesk

Tappable {
    id: root

    required property TabItemPageModel tab

    objectName: tab.buttonName
    text: tab.title
    padding: 6
    radius: 0

    contentItem: ColumnLayout {
        spacing: 2

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: root.tab.context.currentIcon
        }
        PlainLabel {
            Layout.alignment: Qt.AlignHCenter
            text: root.text
            color: root.tab.context.isSelected ? Styles.darkTintColor : Styles.captionColor
            font.pixelSize: Styles.micro
            Accessible.ignored: true
        }
    }

    Accessible.role: Accessible.PageTab
    Accessible.selected: tab.context.isSelected
}
