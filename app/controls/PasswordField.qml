import QtQuick
import ZavoDesk

// A form's field that masks what it holds.
RuledField {
    id: root

    // Qt 6.4 gives screen readers a field's real text, unless the field has a document to give in its place.
    readonly property alias textDocument: mask.textDocument

    echoMode: TextInput.Password

    TextEdit {
        id: mask

        visible: false
        text: root.displayText
        textFormat: TextEdit.PlainText
        Accessible.ignored: true
    }
}
