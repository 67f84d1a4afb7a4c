import ZavoDesk

AccountForm {
    id: root

    required property ChangePasswordModel page

    heading: "Enter your old password, followed by your new password twice"
    buttonText: "Change Password"
    onSubmitted: page.ContinueChangePWDHandler()

    PasswordField {
        objectName: "PWD0"
        focus: true
        placeholderText: "Enter Old Password"
        onTextChanged: root.page.oldPassword = text
        onAccepted: root.submitted()
    }
    PasswordField {
        objectName: "PWD1"
        placeholderText: "Enter New Password"
        onTextChanged: root.page.newPassword = text
        onAccepted: root.submitted()
    }
    PasswordField {
        objectName: "PWD2"
        placeholderText: "Repeat New Password"
        onTextChanged: root.page.repeatedPassword = text
        onAccepted: root.submitted()
    }
}
