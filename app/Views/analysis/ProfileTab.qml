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
        radius: 0
        strokeColor: Styles.tintColor
        // The frame paints the colours, rounded at its corners.
        color: "transparent"
        borderColor: "transparent"
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 20
        spacing: 20

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: segments.implicitHeight + 2
            radius: 5
            border.color: Styles.tintColor

            Accessible.role: Accessible.Grouping
            Accessible.name: Lang.text("KindOfCustomer")

            // The inner frame. Qt Quick clips only to rectangles, so the chosen segment's colour is drawn here, with
            // the frame's round corners at the outer side and square ones in the middle.
            Rectangle {
                id: inner

                readonly property Item chosen: root.tab.showsBusiness ? business : individual

                anchors { fill: parent; margins: 1 }
                radius: 4

                Rectangle {
                    x: inner.chosen.x
                    width: inner.chosen.width
                    height: inner.height
                    radius: inner.radius
                    color: Styles.tintColor
                }
                Rectangle {
                    x: inner.chosen === business ? inner.chosen.width / 2 : inner.chosen.x
                    width: inner.chosen.width / 2
                    height: inner.height
                    color: Styles.tintColor
                }
                RowLayout {
                    id: segments
                    anchors.fill: parent
                    spacing: 0

                    Segment {
                        id: business
                        objectName: "businessSegmentButton"
                        text: "Business"
                        isSelected: root.tab.showsBusiness
                        onClicked: root.tab.onBusinessSegmentClicked()
                    }
                    Segment {
                        id: individual
                        objectName: "individualSegmentButton"
                        text: "Individual"
                        isSelected: !root.tab.showsBusiness
                        onClicked: root.tab.onIndividualSegmentClicked()
                    }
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
