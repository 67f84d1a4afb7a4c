import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property SettingsTabModel tab

    ScrollColumn {
        anchors.fill: parent
        padding: 30
        spacing: 10

        Repeater {
            model: root.tab.choiceRows

            SettingRow {}
        }
        Repeater {
            model: root.tab.accountRows

            SettingRow {
                valueColor: "#555555"
            }
        }
        StyledButton {
            objectName: "Btn_Logout"
            Layout.fillWidth: true
            Layout.topMargin: 5
            style: Styles.logoutButtonStyle
            text: root.tab.logoutText
            onClicked: root.tab.LogoutProcedure()
        }
    }
}
