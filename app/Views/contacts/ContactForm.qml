import QtQuick
import QtQuick.Layouts
import ZavoDesk

ScrollColumn {
    id: root

    required property ContactPageModel page
    readonly property EditingForm form: page.form

    padding: 20
    spacing: 18

    PlainLabel {
        objectName: "NewContName"
        Layout.topMargin: 20
        text: Lang.text("Name")
        color: "#111111"
        font.pixelSize: 20
        font.bold: true
        Accessible.role: Accessible.Heading
    }
    RuledField {
        objectName: "FormGivenName"
        focus: true
        placeholderText: Lang.text("FirstName")
        value: root.form.givenName
        onTextChanged: root.form.givenName = text
        onAccepted: FieldFocus.moveOn(this, saveButton)
    }
    RuledField {
        objectName: "FormFamilyName"
        placeholderText: Lang.text("FamilName")
        value: root.form.familyName
        onTextChanged: root.form.familyName = text
        onAccepted: FieldFocus.moveOn(this, saveButton)
    }
    RuledField {
        objectName: "FormMiddleName"
        placeholderText: Lang.text("MiddleName")
        value: root.form.middleName
        onTextChanged: root.form.middleName = text
        onAccepted: FieldFocus.moveOn(this, saveButton)
    }
    ContactFormRows {
        kind: "Phone"
        headingName: "NewContPhones"
        addName: "AddPhone"
        stackName: "FormPhoneStack"
        rows: root.form.phoneFields
        hints: Qt.ImhDialableCharactersOnly
        onAccepted: field => FieldFocus.moveOn(field, saveButton)
    }
    ContactFormRows {
        kind: "Email"
        headingName: "NewContEmails"
        addName: "AddEmail"
        stackName: "FormEmailStack"
        rows: root.form.emailFields
        hints: Qt.ImhEmailCharactersOnly
        onAccepted: field => FieldFocus.moveOn(field, saveButton)
    }
    RowLayout {
        Layout.topMargin: 10

        StyledButton {
            objectName: "RemoveButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.page.isEditing
            style: Styles.logoutButtonStyle
            text: Lang.text("Remove")
            onClicked: root.page.RemoveButtonHandler()
        }
        StyledButton {
            id: saveButton
            objectName: "SaveButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            style: Styles.normalButtonStyle
            text: Lang.text("Save")
            onClicked: root.page.SaveButtonHandler()
        }
    }
}
