import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property ProfileTabModel tab

    component Segment: SegmentButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        minimumHeight: 36
        fontSize: 14
        strokeColor: Styles.tintColor
        borderColor: "transparent"
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 20
        spacing: 14

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: segments.implicitHeight + 2
            radius: 5
            border.color: Styles.tintColor

            Accessible.role: Accessible.Grouping
            Accessible.name: Lang.text("KindOfCustomer")

            RowLayout {
                id: segments
                anchors { fill: parent; margins: 1 }
                spacing: 0

                Segment {
                    objectName: "businessSegmentButton"
                    text: "Business"
                    isSelected: root.tab.showsBusiness
                    onClicked: root.tab.onBusinessSegmentClicked()
                }
                Segment {
                    objectName: "individualSegmentButton"
                    text: "Individual"
                    isSelected: !root.tab.showsBusiness
                    onClicked: root.tab.onIndividualSegmentClicked()
                }
            }
        }
        ProfileRows {
            objectName: "businessProfileStack"
            visible: root.tab.showsBusiness
            tab: root.tab
            rows: root.tab.businessRows
        }
        ProfileRows {
            objectName: "individualProfileStack"
            visible: !root.tab.showsBusiness
            tab: root.tab
            rows: root.tab.individualRows
        }
    }
}
