import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A field for several lines of plain text. It scrolls, and Tab moves the focus on.
FocusScope {
    id: root

    // What it is given, and what it shows. They can differ, because the field rewrites line ends.
    property string value
    readonly property string text: window.windowed ? window.text : area.text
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

    // Shows the window's piece, about the place of the text that the cursor, or the view, is at.
    function show(position: int, anchor: int) {
        const shownAnchor = window.centreOn(position, anchor);
        area.moving = true;
        area.text = window.piece;
        area.cursorPosition = shownAnchor;
        area.moveCursorSelection(position - window.start, TextEdit.SelectCharacters);
        area.moving = false;
    }
    // All of the text stays selected, wherever the window is.
    function followCursor() {
        if (!area.moving && !window.isAllSelected() && window.isNearEdge(area.cursorPosition)) {
            const anchor = area.cursorPosition === area.selectionStart ? area.selectionEnd : area.selectionStart;
            show(window.start + area.cursorPosition, window.start + anchor);
        }
    }
    // Keeps the line at the top of the view where it is.
    function followView() {
        if (area.moving || !window.windowed || window.isAllSelected()
                || flickable.moving && !flickable.atYBeginning && !flickable.atYEnd)
            return;
        const nearTop = window.start > 0 && flickable.contentY < flickable.height;
        const nearEnd = !window.atEnd && flickable.contentY + 2 * flickable.height > flickable.contentHeight;
        if (!nearTop && !nearEnd)
            return;
        const top = window.start + area.positionAt(0, flickable.contentY);
        const offset = flickable.contentY - area.positionToRectangle(top - window.start).y;
        show(top, top);
        flickable.contentY = area.positionToRectangle(top - window.start).y + offset;
    }

    TextWindow {
        id: window
    }
    // After the key's edit is done with, not inside it.
    Timer {
        id: cursorFollower
        interval: 0
        onTriggered: root.followCursor()
    }
    Component.onCompleted: {
        window.reset(value);
        show(0, 0);
        area.isReady = true;
    }
    onValueChanged: {
        if (area.isReady && window.reset(value)) {
            show(0, 0);
            edited(window.windowed ? window.text : area.text);
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.readOnly ? "#F2F3F5" : "white"
        border.color: area.activeFocus && (!root.readOnly || Styles.showsFocus) ? Styles.focusColor : "#DEDEDE"
    }
    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: root.followView()
        onMovementEnded: root.followView()

        T.ScrollBar.vertical: ScrollBar {}
        T.TextArea.flickable: T.TextArea {
            id: area

            property bool isReady: false
            // While the window moves, which is no edit.
            property bool moving: false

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

            onTextChanged: {
                if (!isReady || moving)
                    return;
                window.edit(text);
                root.edited(window.text);
                cursorFollower.restart();
            }
            onCursorPositionChanged: cursorFollower.restart()
            // A press or a key that moves the cursor ends the selection of all; an edit takes it up.
            onPressed: window.dropSelectAll()
            // The window's editor must not take on a whole long text at once, nor speak for only its own piece.
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Paste) && !readOnly) {
                    const cursor = window.paste(selectionStart, selectionEnd);
                    if (cursor >= 0) {
                        root.show(window.start + cursor, window.start + cursor);
                        root.edited(window.text);
                        event.accepted = true;
                        return;
                    }
                }
                if (!window.windowed)
                    return;
                if (event.matches(StandardKey.SelectAll)) {
                    window.selectAll();
                    moving = true;
                    selectAll();
                    moving = false;
                    event.accepted = true;
                } else if (window.isAllSelected() && (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut))) {
                    window.copyAll();
                    if (event.matches(StandardKey.Cut) && !readOnly)
                        remove(0, length);
                    event.accepted = true;
                } else if (event.matches(StandardKey.MoveToStartOfDocument) || event.matches(StandardKey.MoveToEndOfDocument)) {
                    window.dropSelectAll();
                    const place = event.matches(StandardKey.MoveToStartOfDocument) ? 0 : window.text.length;
                    root.show(place, place);
                    event.accepted = true;
                } else {
                    window.notePress(event.key, event.text);
                }
            }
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
