import QtQuick
import QtQuick.Layouts
import ZavoDesk

// Brings one box of notifications to the front, and is bold while it is there.
StyledButton {
    id: root

    required property NotificationsTabModel tab
    required property int box

    // As wide as when bold, so that choosing a box moves none of the other buttons.
    implicitWidth: leftPadding + iconSize + 5 + Math.ceil(boldText.advanceWidth) + rightPadding
    Layout.minimumWidth: 95
    horizontalPadding: 8
    style: Styles.mailButtonStyle
    bold: tab.box === box

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: bold

    onClicked: tab.showBox(box)

    TextMetrics {
        id: boldText
        font.pixelSize: root.fontSize
        font.bold: true
        text: root.text
    }
}
