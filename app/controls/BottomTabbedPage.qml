pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

// TabItemPages over a bar of their tabs.
FocusScope {
    id: root

    required property BottomTabbedPageModel tabbedPage
    default property alias tabPages: area.data

    data: [
        FocusScope {
            id: area
            anchors { left: root.left; right: root.right; top: root.top; bottom: bar.top }
            focus: true
            clip: true
        },
        Rectangle {
            id: bar
            anchors { left: root.left; right: root.right; bottom: root.bottom }
            height: tabs.implicitHeight + 1
            color: "#FCFCFC"

            Accessible.role: Accessible.PageTabList
            Accessible.name: "Tabs"

            Separator {
                width: parent.width
            }
            RowLayout {
                id: tabs
                y: 1
                width: parent.width
                spacing: 0

                Repeater {
                    model: root.tabbedPage.tabs

                    TabButton {
                        required property TabItemPageModel modelData

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.minimumWidth: implicitWidth
                        tab: modelData
                        onClicked: root.tabbedPage.setCurrentPage(tab)
                    }
                }
            }
        }
    ]
}
