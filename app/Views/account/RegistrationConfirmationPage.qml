import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property RegistrationConfirmationPageModel page

    AccountForm {
        anchors.fill: parent
        visible: !root.page.succeeded
        focus: !root.page.succeeded
        heading: "Enter verification code to finish company registration"
        loading: root.page.loader.active
        onSubmitted: root.page.Confirm()

        footer: StyledButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            style: Styles.textButtonStyle
            text: "Cancel registration"
            onClicked: root.page.HandlerOfCancelButton()
        }

        PasswordField {
            objectName: "codeField"
            focus: true
            placeholderText: "Verification code"
            onTextChanged: root.page.code = text
            onAccepted: root.page.Confirm()
        }
    }
    ScrollColumn {
        objectName: "succeededConfirmationStack"
        anchors.fill: parent
        visible: root.page.succeeded
        padding: 20
        spacing: 20

        TitleLabel {
            Layout.fillWidth: true
            text: "Company registration process is complete"
            color: "#111111"
            font.pixelSize: 24
        }
        RegistrationDetail {
            caption: "Company Database Name:"
            name: "databaseNameLabel"
            value: root.page.databaseName
        }
        RegistrationDetail {
            caption: "Admin Login:"
            name: "adminLoginLabel"
            value: root.page.adminLogin
        }
        RegistrationDetail {
            caption: "Company Token:"
            name: "companyTokenLabel"
            value: root.page.companyToken
        }
        PlainLabel {
            Layout.fillWidth: true
            text: "An Email has been sent to your email address with all details of your ZAVO company setup. "
                  + "Please follow the instructions on this email for further steps."
            color: Styles.captionColor
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
        }
        StyledButton {
            objectName: "backToLoginButton"
            Layout.fillWidth: true
            Layout.topMargin: 20
            focus: root.page.succeeded
            style: Styles.actionButtonStyle
            text: "Back To Login"
            onClicked: root.page.GoBack()
        }
    }
}
