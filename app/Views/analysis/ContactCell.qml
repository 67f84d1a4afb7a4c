import QtQuick
import QtQuick.Layouts
import ZavoDesk

// One person's card. The arrow keys move between the cards of a list, the Tab key inside the current one.
Item {
    id: root

    required property contactItem contact
    readonly property bool isCurrent: ListView.isCurrentItem

    signal contactPhonePressed(int line)
    signal contactEmailPressed(int line)
    signal editPressed(int index)

    implicitHeight: card.height + 20

    Accessible.role: Accessible.ListItem
    Accessible.name: contact.displayName

    Rectangle {
        id: card
        x: 20
        y: 10
        width: root.width - 40
        height: content.implicitHeight + 32
        radius: 10
        border.color: "#DDDDDD"

        FocusFrame {
            visible: Styles.showsFocus && root.activeFocus
            radius: card.radius
        }
        Column {
            id: content
            // The lines bring 4 of the card's padding with them.
            x: 16
            y: 16
            width: card.width - 32

            RowLayout {
                objectName: "nameStack"
                width: content.width

                PlainLabel {
                    objectName: "nameLabel"
                    Layout.fillWidth: true
                    Layout.margins: 4
                    text: root.contact.displayName
                    color: root.contact.isFromService ? "#7682cd" : "#111111"
                    font.pixelSize: 20
                    font.bold: true
                }
                ImageButton {
                    objectName: "editButton"
                    visible: !root.contact.isFromService
                    activeFocusOnTab: root.isCurrent || activeFocus
                    padding: 6
                    icon: "edit"
                    iconSize: 20
                    text: Lang.text("Edit")
                    onClicked: root.editPressed(root.contact.index)
                }
            }
            ContactLines {
                objectName: "phoneStack"
                icon: "phone"
                values: root.contact.phoneNumbers
                takesTab: root.isCurrent
                onPressed: line => root.contactPhonePressed(line)
            }
            ContactLines {
                objectName: "emailStack"
                icon: "mail"
                values: root.contact.emailAddresses
                takesTab: root.isCurrent
                onPressed: line => root.contactEmailPressed(line)
            }
        }
    }
}
