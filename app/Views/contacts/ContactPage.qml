import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property ContactPageModel page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FocusScope {
            objectName: "ContactsListSection"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.page.showsForm
            focus: !root.page.showsForm

            NamePicker {
                anchors.fill: parent
                listName: "ContactsListView"
                description: Lang.text("Contacts")
                model: root.page.shownContacts
                delegate: NameRow {
                    hasDot: false
                    bold: true
                    verticalPadding: 10
                    rightPadding: 20
                    chevronSize: Qt.size(7, 15)
                }
                onLetterClicked: letter => root.page.HandlerOfCharButton(letter)
                onSearched: text => root.page.FilterContacts(text)
                onRowClicked: row => root.page.HandlerOfTapItem(row)
            }
            ActivityIndicator {
                objectName: "readingIndicator"
                anchors.centerIn: parent
                running: root.page.reading.active
            }
        }
        FocusScope {
            objectName: "NewContactForm"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.page.showsForm
            focus: root.page.showsForm

            ContactForm {
                anchors.fill: parent
                page: root.page
            }
        }
        ColumnLayout {
            objectName: "ContactListSwitcher"
            Layout.fillHeight: false
            visible: !root.page.isEditing
            spacing: 0

            Separator {}
            RowLayout {
                Layout.margins: 10
                spacing: 10

                StyledButton {
                    objectName: "AddExistingButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    style: Styles.mediumActionButtonStyle
                    text: Lang.text("AddExisting")
                    onClicked: root.page.HandlerOfAddExistingButton()
                }
                StyledButton {
                    objectName: "CreateNewOneButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    style: Styles.mediumActionButtonStyle
                    text: Lang.text("CreateNewContact")
                    onClicked: root.page.HandlerOfCreateNewOneButton()
                }
            }
        }
    }
}
