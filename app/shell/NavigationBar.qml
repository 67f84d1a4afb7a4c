pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

Rectangle {
    id: root

    required property Navigation navigation

    objectName: "navigationBar"
    implicitHeight: Math.max(48, row.implicitHeight + 8)
    visible: navigation.top?.hasNavigationBar ?? false
    color: "#F5F6F8"

    Accessible.role: Accessible.ToolBar
    // The bar outlives the pages: its texts are read again for each page, which sets the language as it is built.
    Accessible.name: root.navigation.top ? Lang.text("Navigation") : ""

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; margins: 6; verticalCenter: parent.verticalCenter }
        spacing: 2

        ImageButton {
            objectName: "backButton"
            visible: root.navigation.canGoBack
            icon: "back"
            text: root.navigation.top ? Lang.text("Back") : ""
            onClicked: root.navigation.goBack()
        }
        PlainLabel {
            id: title
            objectName: "pageTitle"
            Layout.fillWidth: true
            Layout.leftMargin: root.navigation.canGoBack ? 4 : 14
            text: root.navigation.top?.title ?? ""
            font.pixelSize: Styles.medium
            font.bold: true
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            // Some pages have no title.
            Accessible.ignored: text === ""
            // A cut title is a stop of the Tab key, where it shows whole.
            activeFocusOnTab: truncated

            HoverHandler {
                id: titleHover
            }
            FocusFrame {}
            CutHint {
                text: title.text
                isCutShort: title.truncated
                hovered: titleHover.hovered
            }
        }
        Repeater {
            model: root.navigation.top?.toolbarItems ?? []

            RowLayout {
                id: slot

                required property ToolbarItem modelData

                // An item with a text shows it beside its icon. One with neither shows nothing, and cannot be reached.
                ImageButton {
                    objectName: slot.modelData.objectName
                    visible: slot.modelData.text === "" && slot.modelData.icon !== ""
                    icon: slot.modelData.icon
                    text: slot.modelData.description
                    onClicked: slot.modelData.activate()
                }
                StyledButton {
                    objectName: slot.modelData.objectName
                    visible: slot.modelData.text !== ""
                    style: Styles.textButtonStyle
                    icon: slot.modelData.icon
                    text: slot.modelData.text
                    onClicked: slot.modelData.activate()
                }
            }
        }
    }
    Separator {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
