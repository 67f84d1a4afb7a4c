import QtQuick
import QtQuick.Layouts
import ZavoDesk

// Brings one box of notifications to the front, and is bold while it is there.
StyledButton {
    required property NotificationsTabModel tab
    required property int box

    Layout.minimumWidth: 95
    horizontalPadding: 8
    style: Styles.mailButtonStyle
    bold: tab.box === box

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: bold

    onClicked: tab.showBox(box)
}
