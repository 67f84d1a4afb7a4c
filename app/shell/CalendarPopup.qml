pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

PopupBackdrop {
    id: root

    required property CalendarPopupModel page

    readonly property var days: page.days
    readonly property int cellWidth: 46

    onCancelled: page.close()
    onTappedOutside: page.close()

    PopupPanel {
        objectName: "calendar"
        anchors.centerIn: parent
        width: 7 * root.cellWidth + 2 * padding
        padding: 14

        Accessible.role: Accessible.Dialog
        Accessible.name: root.page.title

        contentItem: ColumnLayout {
            spacing: 6

            PlainLabel {
                Layout.fillWidth: true
                text: root.page.title
                color: Styles.captionColor
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                ImageButton {
                    objectName: "previousMonth"
                    icon: "chevron_left"
                    text: Lang.text("PreviousMonth")
                    onClicked: root.page.turn(-1)
                }
                TitleLabel {
                    objectName: "calendarMonth"
                    Layout.fillWidth: true
                    text: root.page.month
                }
                ImageButton {
                    objectName: "nextMonth"
                    icon: "chevron_right"
                    text: Lang.text("NextMonth")
                    onClicked: root.page.turn(1)
                }
            }
            Row {
                Repeater {
                    model: root.page.weekdays

                    PlainLabel {
                        required property string modelData

                        width: root.cellWidth
                        text: modelData
                        color: Styles.captionColor
                        font.pixelSize: Styles.micro
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
            // One stop of the Tab key, and the arrow keys move inside it.
            FocusScope {
                implicitWidth: grid.implicitWidth
                implicitHeight: grid.implicitHeight
                focus: true
                activeFocusOnTab: true

                Keys.onPressed: event => event.accepted = root.page.move(event.key, event.modifiers)

                Grid {
                    id: grid
                    columns: 7

                    Repeater {
                        model: root.page.cellCount

                        Tappable {
                            id: cell

                            required property int index
                            readonly property var day: root.days[index]
                            readonly property bool isCursor: index === root.page.cursorCell

                            width: root.cellWidth
                            height: 38
                            focus: isCursor
                            activeFocusOnTab: false
                            text: day.name
                            color: isCursor ? Styles.tintColor : "transparent"
                            borderColor: day.isToday ? Styles.tintColor : "transparent"
                            Accessible.selectable: true
                            Accessible.selected: isCursor
                            Accessible.checkable: day.isToday
                            Accessible.checked: day.isToday
                            contentItem: PlainLabel {
                                text: cell.day.number
                                color: cell.isCursor ? "white" : cell.day.inMonth ? Styles.darkTintColor : Styles.captionColor
                                font.bold: cell.isCursor || cell.day.isToday
                                horizontalAlignment: Text.AlignHCenter
                                Accessible.ignored: true
                            }
                            onClicked: root.page.pick(index)
                        }
                    }
                }
            }
            StyledButton {
                objectName: "calendarCancel"
                Layout.alignment: Qt.AlignRight
                Layout.minimumWidth: 100
                text: Lang.text("Cancel")
                onClicked: root.page.close()
            }
        }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onRotationChanged: {
                // A notch of the wheel is 15 degrees. A touchpad gets there in small steps.
                const notches = Math.trunc(rotation / 15)
                if (notches !== 0) {
                    rotation = 0
                    root.page.turn(-notches)
                }
            }
        }
    }
}
