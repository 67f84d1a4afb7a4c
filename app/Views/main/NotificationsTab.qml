pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property NotificationsTabModel tab

    Keys.onPressed: event => { if (event.matches(StandardKey.Refresh)) tab.GetNotifications() }

    Rectangle {
        id: header
        width: parent.width
        height: 90
        color: "aliceblue"

        RowLayout {
            x: 5
            height: parent.height
            spacing: 5

            MailboxButton {
                objectName: "NTFBtnReceived"
                text: "Received"
                icon: "Images/Mail_recvd.png"
                tab: root.tab
                box: NotificationsTabModel.Received
            }
            MailboxButton {
                objectName: "NTFBtnSent"
                text: "Sent"
                icon: "Images/Mail_sent.png"
                tab: root.tab
                box: NotificationsTabModel.Sent
            }
            MailboxButton {
                objectName: "NTFBtnDraft"
                text: "Draft"
                icon: "Images/Mail_draft.png"
                tab: root.tab
                box: NotificationsTabModel.Drafts
            }
            StyledButton {
                objectName: "NTFBtnAdd"
                Layout.minimumWidth: 95
                style: Styles.mailButtonStyle
                text: "New"
                icon: "Images/Mail_new.png"
                onClicked: root.tab.OnAddNTFClicked()
            }
        }
    }
    ItemList {
        id: list

        readonly property bool isPulled: verticalOvershoot < -50

        objectName: "NTFListView"
        anchors { fill: parent; topMargin: header.height + 1 }
        focus: true
        boundsBehavior: Flickable.DragOverBounds
        model: root.tab.notifications
        Accessible.name: root.tab.title
        onDragEnded: if (isPulled) root.tab.GetNotifications()

        delegate: NotificationRow {
            onClicked: root.tab.HandlerOfNTFSelectedItem(index)
            onContextRequested: root.tab.showRowMenu(index)
        }
    }
    ActivityIndicator {
        objectName: "refreshIndicator"
        anchors { horizontalCenter: list.horizontalCenter; top: list.top }
        running: root.tab.loading.active || list.isPulled
    }
}
