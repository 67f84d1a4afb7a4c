import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A field for several lines of plain text. It scrolls, and Tab moves the focus on.
FocusScope {
    id: root

    // What it is given, and what it shows. They can differ, because the field rewrites line ends.
    property string value
    readonly property string text: window.text
    // In the whole text.
    readonly property int cursorPosition: window.cursorPosition
    readonly property int selectionStart: window.selectionStart
    readonly property int selectionEnd: window.selectionEnd
    property alias placeholderText: area.placeholderText
    property alias color: area.color
    property alias font: area.font
    property bool readOnly: false
    // Takes no input for a moment, and keeps its look.
    property bool frozen: false
    // The height that shows all of the text.
    readonly property real textHeight: area.contentHeight + area.topPadding + area.bottomPadding + 2

    // Not for the value that it starts with.
    signal edited(string text)

    implicitWidth: 200
    implicitHeight: 100

    AreaWindow {
        id: window
        area: area
        flickable: flickable
        value: root.value
        onEdited: text => root.edited(text)
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.readOnly ? "#F2F3F5" : "white"
        border.color: area.activeFocus && (!root.readOnly || Styles.showsFocus) ? Styles.focusColor : "#DEDEDE"
    }
    // Where the flickable's own would stand, but measuring all of a long text rather than the window that the area holds.
    ScrollBar {
        parent: flickable
        x: flickable.width - width
        height: flickable.height
        orientation: Qt.Vertical
        size: window.viewSize
        position: window.viewPosition
        onPositionChanged: if (pressed) window.scrollTo(position)
    }
    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + topPadding + bottomPadding
            focus: true
            activeFocusOnTab: true
            padding: 8
            rightPadding: 14
            readOnly: root.readOnly || root.frozen
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Styles.darkTintColor
            selectionColor: Styles.tintColor
            selectedTextColor: "white"
            selectByMouse: true
            selectByKeyboard: true
            font.pixelSize: Styles.body

            Accessible.name: placeholderText
            Accessible.editable: !readOnly
            Accessible.readOnly: readOnly

            onActiveFocusChanged: if (activeFocus && Styles.showsFocus) Scrolling.reveal(root)
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

            PlainLabel {
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                visible: area.length === 0 && area.preeditText === "" && !root.readOnly
                text: area.placeholderText
                color: Styles.captionColor
                font: area.font
                Accessible.ignored: true
            }
        }
    }
}
