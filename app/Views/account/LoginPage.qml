import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property LoginPageModel page

    Keys.onEscapePressed: root.page.CancelSignIn()

    ColumnLayout {
        objectName: "MasterLayout"
        anchors { fill: parent; margins: 20 }

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            centred: true
            spacing: 20

            Icon {
                Layout.fillWidth: true
                // Not a preferred height: the drawing would be read at the implicit one first.
                implicitHeight: 90
                Layout.topMargin: root.page.logoMargin
                name: "ZavoDesk.Images.zavo_logo.png"

                Accessible.role: Accessible.Graphic
                Accessible.name: "ZavoDesk"
            }
            ColumnLayout {
                objectName: "userDataStack"
                Layout.maximumWidth: 520
                Layout.alignment: Qt.AlignHCenter
                visible: root.page.showsForm
                // A hidden field would still take the keys.
                enabled: root.page.showsForm
                spacing: 10

                RuledField {
                    objectName: "Entry_Username"
                    focus: true
                    placeholderText: "Username"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    text: root.page.userName
                    onTextChanged: root.page.userName = text
                    onAccepted: password.forceActiveFocus()
                    EnterKey.type: Qt.EnterKeyNext
                }
                PasswordField {
                    id: password
                    objectName: "Entry_Password"
                    placeholderText: "Password"
                    text: root.page.password
                    onTextChanged: root.page.password = text
                    onAccepted: root.page.SignInProcedure()
                    EnterKey.type: Qt.EnterKeyGo
                }
                StyledButton {
                    objectName: "Btn_Signin"
                    Layout.fillWidth: true
                    style: Styles.actionButtonStyle
                    text: "Sign in"
                    onClicked: root.page.SignInProcedure()
                }
                // Keeps its room, so that the form does not jump under the pointer.
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 50
                    implicitHeight: 50

                    ActivityIndicator {
                        objectName: "activityIndicator"
                        running: root.page.isLoading
                    }
                }
                StyledButton {
                    objectName: "forgotPasswordButton"
                    Layout.minimumWidth: 200
                    style: Styles.textButtonStyle
                    textColor: "#D3D3D3"
                    fontSize: Styles.small
                    text: "Forgot Password?"
                    onClicked: root.page.HandlerOfForgotPassButton()
                }
            }
            // Made only for a silent sign-in: the form is what most starts show first.
            Loader {
                Layout.alignment: Qt.AlignHCenter
                // Hidden, it takes no room in the column.
                visible: root.page.signsInSilently
                active: visible

                sourceComponent: ColumnLayout {
                    objectName: "silentLoginStack"

                    ActivityIndicator {
                        Layout.alignment: Qt.AlignHCenter
                        running: true
                    }
                    PlainLabel {
                        Layout.alignment: Qt.AlignHCenter
                        text: "Signing in..."
                    }
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 100

            StyledButton {
                objectName: "demoButton"
                Layout.minimumWidth: 100
                style: Styles.textButtonStyle
                text: "Demo"
                onClicked: root.page.HandlerOfRegistrationButton()
            }
            Item {
                Layout.fillWidth: true
            }
            StyledButton {
                objectName: "registerButton"
                Layout.minimumWidth: 200
                style: Styles.textButtonStyle
                text: "Register company"
                onClicked: root.page.HandlerOfRegistrationButton()
            }
        }
    }
}
