import QtQuick
import QtQuick.Layouts
import ZavoDesk

PopupBackdrop {
    id: root

    required property PickElementPopupPageModel page

    onCancelled: page.close()
    onTappedOutside: page.close()

    PopupPanel {
        anchors.centerIn: parent
        width: Math.min(350, root.width - 40)
        height: Math.min(implicitHeight, root.height - 40)
        topPadding: 5

        Accessible.role: Accessible.Dialog
        Accessible.name: Lang.text("Choose")

        contentItem: ColumnLayout {
            spacing: 0

            PickerList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                page: root.page
            }
            StyledButton {
                objectName: "CloseBtn"
                Layout.alignment: Qt.AlignRight
                Layout.margins: 10
                Layout.minimumWidth: 100
                text: "Cancel"
                onClicked: root.page.CloseBtn_Clicked()
            }
        }
    }
}
