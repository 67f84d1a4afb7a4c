import QtQuick
import QtQuick.Layouts
import ZavoDesk

PopupBackdrop {
    id: root

    required property AlertModel page

    onCancelled: page.close()

    PopupPanel {
        objectName: "alert"
        anchors.centerIn: parent
        width: Math.min(440, root.width - 40)
        height: Math.min(implicitHeight, root.height - 40)
        padding: 24

        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.page.title
        Accessible.description: root.page.message

        contentItem: ColumnLayout {
            spacing: 20

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 12

                PlainLabel {
                    objectName: "alertTitle"
                    Layout.fillWidth: true
                    text: root.page.title
                    font: Styles.titleLabelStyle
                }
                WholeText {
                    objectName: "alertMessage"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // As high as the text, or else as the window: a view as high as a long text would make all of it.
                    Layout.preferredHeight: Math.min(implicitHeight, root.height)
                    text: root.page.message
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10

                StyledButton {
                    id: accept
                    objectName: "alertAccept"
                    Layout.minimumWidth: 100
                    visible: root.page.acceptText !== ""
                    focus: root.page.acceptText !== ""
                    text: root.page.acceptText
                    color: Styles.tintColor
                    textColor: "white"
                    bold: true
                    onClicked: root.page.accept()
                    KeyNavigation.right: cancel
                }
                StyledButton {
                    id: cancel
                    objectName: "alertCancel"
                    Layout.minimumWidth: 100
                    focus: root.page.acceptText === ""
                    text: root.page.cancelText
                    onClicked: root.page.close()
                    KeyNavigation.left: accept
                }
            }
        }
    }
}
