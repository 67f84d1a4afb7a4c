import QtQuick
import ZavoDesk

PopupBackdrop {
    id: root

    required property PickElementPopupPageModel page

    dimmed: false
    onCancelled: page.close()
    onTappedOutside: page.close()

    PopupPanel {
        objectName: "inPlacePicker"
        x: Math.round(Math.max(8, Math.min(root.page.origin.x, root.width - width - 8)))
        y: Math.round(Math.max(8, Math.min(root.page.origin.y, root.height - height - 8)))
        width: 240
        height: Math.min(implicitHeight, root.height - 16)
        topPadding: 5
        bottomPadding: 5

        Accessible.role: Accessible.PopupMenu
        Accessible.name: Lang.text("Menu")

        contentItem: PickerList {
            page: root.page
        }
    }
}
