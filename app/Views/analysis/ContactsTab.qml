pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property ContactsTabModel tab

    Rectangle {
        anchors.fill: parent
        color: "#FCFCFC"
    }
    PlainLabel {
        objectName: "EmptyContactList"
        anchors { fill: parent; margins: 20 }
        visible: root.tab.isLoaded && list.count === 0
        text: "Contact list for this customer is empty."
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        objectName: "ContactList"
        anchors.fill: parent
        visible: list.count > 0

        ItemList {
            id: list
            objectName: "ContactListView"
            anchors.fill: parent
            focus: true
            topMargin: 10
            bottomMargin: 10
            reuseItems: false
            model: root.tab.items
            delegate: ContactCell {
                required property int index
                required property contactItem modelData

                width: list.width
                contact: modelData
                onContactPhonePressed: line => root.tab.PhonePressedHandler(index, line)
                onContactEmailPressed: line => root.tab.EmailPressedHandler(index, line)
                onEditPressed: index => root.tab.ContactEditHandler(index)
            }

            Accessible.name: root.tab.title
        }
    }
}
