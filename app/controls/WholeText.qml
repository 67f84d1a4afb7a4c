pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A whole text from outside, to read, that scrolls when it is higher than its room. A long one is laid out in
// pieces, only those in view; a short one is a single PlainLabel.
ListView {
    id: root

    property string text
    property color color: Styles.darkTintColor
    property int pixelSize: Styles.body
    property int horizontalAlignment: Text.AlignLeft
    property real padding: 0
    readonly property var pieces: TextPieces.of(text)

    implicitHeight: contentHeight + topMargin + bottomMargin
    topMargin: padding
    bottomMargin: padding
    clip: true
    interactive: contentHeight + topMargin + bottomMargin > height
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: false
    // Pieces made before the view has its width would be laid out a character a line.
    model: width > 0 ? pieces : 0

    T.ScrollBar.vertical: ScrollBar {}

    delegate: PlainLabel {
        required property string modelData

        width: root.width
        leftPadding: root.padding
        rightPadding: root.padding
        text: modelData
        color: root.color
        font.pixelSize: root.pixelSize
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
