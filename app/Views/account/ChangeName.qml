import QtQuick
import ZavoDesk

AccountForm {
    id: root

    required property ChangeNameModel page

    heading: "Enter your name:"
    onSubmitted: page.ContinueChangeHandler()

    RuledField {
        objectName: "LblNewName"
        focus: true
        inputMethodHints: Qt.ImhEmailCharactersOnly
        value: root.page.name
        onTextChanged: root.page.name = text
        onAccepted: root.submitted()
        Accessible.name: root.heading
    }
}
