pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property IntroCarouselPageModel page

    Keys.onLeftPressed: page.moveBy(-1)
    Keys.onRightPressed: page.moveBy(1)

    ListView {
        id: carousel
        objectName: "Carousel"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: action.top }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        model: root.page.slides
        currentIndex: root.page.position
        onCurrentIndexChanged: root.page.position = currentIndex

        Accessible.role: Accessible.List
        Accessible.name: Lang.text("Introduction")

        delegate: Item {
            id: slide

            required property var modelData

            width: carousel.width
            height: carousel.height

            ColumnLayout {
                anchors { fill: parent; margins: 20; bottomMargin: 60 }
                spacing: 6

                TitleLabel {
                    Layout.fillWidth: true
                    Layout.minimumHeight: Math.max(80, implicitHeight)
                    text: slide.modelData.Title
                }
                Icon {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 20
                    Layout.minimumHeight: 100
                    Layout.preferredHeight: 250
                    name: slide.modelData.Image
                }
                PlainLabel {
                    Layout.fillWidth: true
                    Layout.minimumHeight: Math.max(130, implicitHeight)
                    text: slide.modelData.Text
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    MouseArea {
        anchors.fill: carousel
        acceptedButtons: Qt.NoButton
        onWheel: event => root.page.turnWheel(event.angleDelta)
    }
    // One stop of the Tab key: the ring stands on the current slide's dot, and follows it when the arrow keys turn it.
    FocusScope {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: action.top; bottomMargin: 16 }
        implicitWidth: dots.implicitWidth
        implicitHeight: dots.implicitHeight

        Row {
            id: dots

            Repeater {
                model: carousel.count

                Tappable {
                    id: dot

                    required property int index
                    readonly property bool isCurrent: index === root.page.position

                    focus: isCurrent
                    activeFocusOnTab: isCurrent
                    text: Lang.text("Slide") + " " + (index + 1)
                    padding: 7
                    radius: 12
                    contentItem: Rectangle {
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 5
                        color: dot.isCurrent ? Styles.tintColor : "#D3D3D3"
                    }
                    onClicked: root.page.position = index
                }
            }
        }
    }
    // Only its text is pressable, not the window's width.
    StyledButton {
        id: action
        objectName: "ActionButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        height: 44
        focus: true
        style: Styles.textButtonStyle
        text: root.page.actionText
        onClicked: root.page.HandlerOfActionButton()
    }
}
