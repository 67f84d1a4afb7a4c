pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property BottomTabbedPageModel page

    FocusScope {
        id: area
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        focus: true
        clip: true

        Repeater {
            model: root.page.tabs

            TabItemPage {
                required property TabItemPageModel modelData

                width: area.width
                height: area.height
                tab: modelData
            }
        }
    }
    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: buttons.implicitHeight + 1
        color: "#FCFCFC"

        Accessible.role: Accessible.PageTabList
        Accessible.name: Lang.text("Tabs")

        Separator {
            width: parent.width
        }
        RowLayout {
            id: buttons
            y: 1
            width: parent.width
            spacing: 0

            Repeater {
                model: root.page.tabs

                TabButton {
                    required property TabItemPageModel modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: root.width / root.page.tabs.length
                    Layout.minimumWidth: implicitWidth
                    tab: modelData
                    onClicked: root.page.setCurrentPage(tab)
                }
            }
        }
    }
}
