import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A one-line field with a border. A text from outside is given as its value; a long one is shown through a window.
T.TextField {
    id: root

    property alias value: window.value

    implicitWidth: 200
    implicitHeight: Math.max(29, contentHeight + topPadding + bottomPadding)
    padding: 4
    leftPadding: 8
    rightPadding: 8
    color: Styles.darkTintColor
    placeholderTextColor: Styles.captionColor
    selectionColor: Styles.tintColor
    selectedTextColor: "white"
    selectByMouse: true
    font.pixelSize: Styles.body
    verticalAlignment: TextInput.AlignVCenter
    // Never cut: only the window of a long text is laid out.
    maximumLength: 2147483647

    background: Rectangle {
        radius: 4
        border.color: root.activeFocus ? Styles.focusColor : "#BBBBBB"
    }

    Accessible.name: placeholderText

    PlainLabel {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    LineWindow {
        id: window
        field: root
        input: piece
    }
    // The window's line, scrolled as the field would scroll the whole.
    Item {
        anchors.fill: parent
        visible: window.windowed
        // As the field does, which holds its text inside its frame.
        clip: true

        TextInput {
            id: piece

            x: -window.scroll
            width: Math.max(parent.width, contentWidth + leftPadding + rightPadding)
            height: parent.height
            autoScroll: false
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            color: root.color
            selectionColor: root.selectionColor
            selectedTextColor: root.selectedTextColor
            font: root.font
            horizontalAlignment: root.horizontalAlignment
            verticalAlignment: root.verticalAlignment
            readOnly: root.readOnly
            selectByMouse: root.selectByMouse
            cursorVisible: root.activeFocus
            activeFocusOnPress: false
            maximumLength: root.maximumLength
            Accessible.ignored: true
        }
    }
}
