pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

// The contact form's phone numbers or e-mail addresses, under their heading.
ColumnLayout {
    id: root

    // "Phone" or "Email": the stem of the text keys and of the rows' names.
    required property string kind
    required property string headingName
    required property string addName
    required property string stackName
    required property FieldRows rows
    property int hints

    signal accepted(Item field)

    spacing: 10

    RowLayout {
        PlainLabel {
            objectName: root.headingName
            Layout.fillWidth: true
            text: Lang.text(root.kind + "s")
            color: "#111111"
            font.pixelSize: 20
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        ImageButton {
            id: addButton
            objectName: root.addName
            icon: "plus"
            text: Lang.text("Add" + root.kind)
            onClicked: {
                root.rows.HandlerOfAdd()
                repeater.itemAt(repeater.count - 1).forceActiveFocus()
            }
        }
    }
    // Not a layout: in Qt 6.4 a nested one misplaces the rows of a Repeater.
    Column {
        id: stack
        objectName: root.stackName
        Layout.fillWidth: true
        bottomPadding: 6
        visible: repeater.count > 0
        spacing: 24

        Repeater {
            id: repeater
            model: root.rows

            RuledField {
                id: field

                required index
                required property string display

                // A row is named by its kind and position ("Phone0"), its button by both ("RemovePhone0").
                objectName: root.kind + index
                width: stack.width
                rightPadding: 44
                color: Styles.captionColor
                placeholderText: Lang.text(root.kind)
                inputMethodHints: root.hints
                value: display
                onTextChanged: root.rows.setText(index, text)
                onAccepted: root.accepted(field)

                IndexedImageButton {
                    objectName: "Remove" + field.objectName
                    anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
                    index: field.index
                    padding: 7
                    icon: "delete"
                    iconSize: 16
                    text: Lang.text("Remove")
                    onClicked: {
                        addButton.forceActiveFocus()
                        root.rows.HandlerOfRemove(index)
                    }

                    Accessible.description: field.text
                }
            }
        }
    }
}
