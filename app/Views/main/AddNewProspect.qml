import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property AddNewProspectModel page

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors { leftMargin: 20; rightMargin: 10; topMargin: 15 }
        spacing: 20

        Entry {
            id: nameField
            objectName: "NameField"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            focus: true
            placeholderText: Lang.text("ProspectName")
            placeholderTextColor: "lightgray"
            onAccepted: saveButton.clicked()
        }
        StyledButton {
            id: saveButton
            objectName: "SaveButton"
            Layout.fillWidth: true
            style: Styles.mediumActionButtonStyle
            text: Lang.text("SaveNewProspect")
            onClicked: root.page.HandlerOfCreateProspect(nameField.text)
        }
    }
}
