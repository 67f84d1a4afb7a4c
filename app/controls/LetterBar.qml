pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

// The first letters of a name list. It is one stop of the Tab key, and the arrow keys move inside it.
RowLayout {
    id: root

    property alias letters: strip.model
    property alias stripName: strip.objectName
    property bool hasArrows: false

    signal letterClicked(string letter)

    function scrollBy(distance: real) {
        const from = glide.running ? glide.to : strip.contentX
        glide.to = strip.originX + Math.max(0, Math.min(from - strip.originX + distance, strip.contentWidth - strip.width))
        glide.restart()
    }

    spacing: 0

    ImageButton {
        objectName: "scrollToStart"
        visible: root.hasArrows
        enabled: strip.isCutShort
        icon: "Images/LeftArrow.png"
        iconSize: 22
        text: Lang.text("EarlierLetters")
        onClicked: root.scrollBy(-200)
    }
    ListView {
        id: strip

        readonly property bool isCutShort: contentWidth > width

        objectName: "charsStack"
        Layout.fillWidth: true
        // As high as its buttons, whose focus ring would be cut otherwise.
        implicitHeight: 44
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        activeFocusOnTab: count > 0 || activeFocus

        Accessible.role: Accessible.ToolBar
        Accessible.name: Lang.text("FirstLetters")

        delegate: StyledButton {
            required property int index
            required property string modelData

            width: 38
            height: 44
            horizontalPadding: 0
            activeFocusOnTab: false
            style: Styles.textButtonStyle
            text: modelData
            onActiveFocusChanged: if (activeFocus) strip.currentIndex = index
            onClicked: root.letterClicked(text)
        }

        NumberAnimation on contentX {
            id: glide
            running: false
            duration: 180
            easing.type: Easing.OutQuad
        }
        // Most wheels only turn up and down.
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => root.scrollBy(-event.angleDelta.y)
        }
    }
    ImageButton {
        objectName: "scrollToEnd"
        visible: root.hasArrows
        enabled: strip.isCutShort
        icon: "Images/RightArrow.png"
        iconSize: 22
        text: Lang.text("LaterLetters")
        onClicked: root.scrollBy(200)
    }
}
