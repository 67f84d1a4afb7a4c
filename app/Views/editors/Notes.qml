import QtQuick
import QtQuick.Layouts
import ZavoDesk

EditorForm {
    id: root

    required property NotesModel page

    stackName: "NoteStack"
    loading: page.loading.active

    FormValue {
        captionName: "CustomerTitle"
        caption: root.page.customerDesc
        valueName: "CustomerLabel"
        value: root.page.customerName
    }
    FormRule {}
    FormEditor {
        objectName: "NoteField"
        implicitHeight: 150
        focus: true
        placeholderText: Lang.text("EnterNote")
        value: root.page.text
        onEdited: text => root.page.text = text
    }
    FormRule {}
    FormButton {
        objectName: "typeRow"
        captionName: "TypeTitle"
        caption: Lang.text("Type")
        captionWidth: 130
        valueName: "TypeLabel"
        value: root.page.type
        onClicked: root.page.HandlerOfTypeSelector()
    }
    FormRule {}
    FormValue {
        captionName: "DateCreatedTitle"
        caption: Lang.text("DateCreated")
        captionWidth: 130
        valueName: "DateCreatedLabel"
        value: root.page.date
    }
    FormRule {}
    FormValue {
        captionName: "CreatedByTitle"
        caption: Lang.text("CreatedBy")
        valueName: "CreatedByLabel"
        value: root.page.author
    }
    FormRule {}
    StyledButton {
        objectName: "SaveButton"
        Layout.fillWidth: true
        Layout.margins: 10
        Layout.leftMargin: 20
        style: Styles.mediumActionButtonStyle
        text: root.page.saveText
        onClicked: root.page.HandlerOfCreateNote()
    }
}
