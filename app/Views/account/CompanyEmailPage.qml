import QtQuick
import ZavoDesk

AccountForm {
    id: root

    required property CompanyEmailPageModel page

    heading: page.heading
    loading: page.loader.active
    onSubmitted: page.ContinueButtonHandler()

    RuledField {
        objectName: "emailField"
        focus: true
        placeholderText: root.page.placeholder
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.page.email
        onTextChanged: root.page.email = text
        onAccepted: root.submitted()
    }
}
