import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property NTFPageModel page

    readonly property bool editable: page.mode.canEditAndSend

    component Caption: PlainLabel {
        Layout.minimumWidth: 100
        Layout.minimumHeight: 30
        leftPadding: 5
    }
    // A long name is cut as in the rows of lists, and shows whole in a hint.
    component RelatedButton: StyledButton {
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        maximumLineCount: 1
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        visible: text !== ""
        style: Styles.mailButtonStyle
    }
    component MailButton: StyledButton {
        Layout.minimumWidth: 95
        style: Styles.mailButtonStyle
    }

    Rectangle {
        anchors.fill: parent
        color: "aliceblue"
    }
    ColumnLayout {
        objectName: "MessageStack"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 12

        GridLayout {
            columns: 2
            rowSpacing: 6
            columnSpacing: 6

            Caption {
                objectName: "SenderText"
                text: "From"
            }
            PlainLabel {
                objectName: "SenderName"
                Layout.fillWidth: true
                leftPadding: 9
                text: root.page.senderName
                color: Styles.captionColor
            }

            StyledButton {
                id: toButton
                objectName: "RecipientText"
                Layout.minimumWidth: 90
                minimumHeight: 30
                enabled: root.editable
                style: Styles.mailButtonStyle
                text: "To"
                onClicked: root.page.SelectRecipient()
            }
            Tappable {
                objectName: "RecipientsList"
                Layout.fillWidth: true
                minimumHeight: 30
                horizontalPadding: 9
                enabled: root.editable && text !== ""
                text: root.page.recipients
                // An empty or read-only line offers nothing.
                Accessible.ignored: text === ""
                Accessible.description: enabled ? Lang.text("RemovesRecipient") : ""
                contentItem: PlainLabel {
                    text: root.page.recipients
                    color: Styles.captionColor
                    maximumLineCount: 5
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                onClicked: root.page.DeleteRecipient()
                // The last recipient must not take the keyboard's focus with it.
                onTextChanged: if (text === "" && focus) toButton.focus = true
            }

            Caption {
                objectName: "SubjectLabel"
                text: "Subject"
            }
            // Both are read-only rather than disabled, so that a long text can still be scrolled and copied.
            Editor {
                objectName: "MessageHeader"
                Layout.fillWidth: true
                implicitHeight: Math.max(40, Math.min(textHeight, 80))
                focus: root.editable
                readOnly: !root.editable
                frozen: root.page.busy.active
                placeholderText: "Title"
                color: "black"
                font.bold: true
                value: root.page.subject
                onEdited: text => root.page.subject = text
            }

            Caption {
                objectName: "MsgLabel"
                Layout.alignment: Qt.AlignTop
                text: "Notification"
            }
            Editor {
                objectName: "MessageText"
                Layout.fillWidth: true
                Layout.fillHeight: true
                readOnly: !root.editable
                frozen: root.page.busy.active
                placeholderText: "Message"
                value: root.page.text
                onEdited: text => root.page.text = text
            }

            Caption {
                objectName: "RelatedCustText"
                visible: root.page.customer !== ""
                text: "Related Customer:"
                color: Styles.captionColor
            }
            RelatedButton {
                objectName: "RelatedCustLabel"
                text: root.page.customer
                onClicked: root.page.SelectCust()
            }

            Caption {
                objectName: "RelatedProdText"
                visible: root.page.product !== ""
                text: "Related Product:"
                color: Styles.captionColor
            }
            RelatedButton {
                objectName: "RelatedProdLabel"
                text: root.page.product
                onClicked: root.page.SelectProd()
            }
        }
        RowLayout {
            objectName: "mailButtons"
            Layout.alignment: Qt.AlignRight
            spacing: 5

            MailButton {
                objectName: "DeleteNotificationButton"
                visible: root.page.mode.canDelete
                icon: "Images/Mail_dele.png"
                text: "Delete"
                onClicked: root.page.DeleteNotificationClicked()
            }
            MailButton {
                objectName: "ReplyNotificationButton"
                visible: root.page.mode.canReply
                icon: "Images/Mail_rply.png"
                text: "Reply"
                onClicked: root.page.ReplyNotificationClicked()
            }
            MailButton {
                objectName: "ForwardNotificationButton"
                visible: root.page.mode.canForward
                icon: "Images/Mail_fwd.png"
                text: "Forward"
                onClicked: root.page.ForwardNotificationClicked()
            }
            MailButton {
                objectName: "SaveNotificationButton"
                visible: root.page.mode.canSave
                icon: "Images/Mail_save.png"
                text: "Save"
                onClicked: root.page.SaveNotificationClicked()
            }
            MailButton {
                objectName: "SendNotificationButton"
                visible: root.page.mode.canEditAndSend
                icon: "Images/Mail_send.png"
                text: "Send"
                onClicked: root.page.SendNotificationClicked()
            }
        }
    }
}
