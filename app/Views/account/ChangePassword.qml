import QtQuick
import ZavoDesk

AccountForm {
    id: root

    required property ChangePasswordModel page

    heading: "Enter your old password, followed by your new password twice"
    buttonText: "Change Password"
    onSubmitted: page.ContinueChangePWDHandler()

    RuledField {
        objectName: "PWD0"
        focus: true
        echoMode: TextInput.Password
        placeholderText: "Enter Old Password"
        onTextChanged: root.page.oldPassword = text
        onAccepted: root.submitted()
    }
    RuledField {
        objectName: "PWD1"
        echoMode: TextInput.Password
        placeholderText: "Enter New Password"
        onTextChanged: root.page.newPassword = text
        onAccepted: root.submitted()
    }
    RuledField {
        objectName: "PWD2"
        echoMode: TextInput.Password
        placeholderText: "Repeat New Password"
        onTextChanged: root.page.repeatedPassword = text
        onAccepted: root.submitted()
    }
}
