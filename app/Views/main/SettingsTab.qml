import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property SettingsTabModel tab

    ScrollColumn {
        anchors.fill: parent
        padding: 30
        spacing: 20

        Repeater {
            model: root.tab.choiceRows

            // Only money, units and view have the larger captions.
            SettingRow {
                required property int index

                captionSize: index < 3 ? Styles.body : Styles.small
            }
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
            style: Styles.logoutButtonStyle
            text: root.tab.logoutText
            onClicked: root.tab.LogoutProcedure()
        }
    }
}
