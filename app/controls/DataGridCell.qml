import QtQuick
import ZavoDesk

// A cell of a DataGrid or of its header.
Rectangle {
    id: root

    required property DataGridColumns columns
    required property int column
    required property string caption
    required property int start
    required property int extent
    required property bool isAmount
    required property color background

    property alias text: label.text
    property alias textColor: label.color
    property font font: columns.font
    readonly property bool isFrozen: column === 0
    readonly property alias isCutShort: label.truncated

    x: isFrozen ? 0 : start - Math.round(columns.scrollX)
    z: isFrozen ? 1 : 0
    width: extent
    color: background

    PlainLabel {
        id: label
        x: root.columns.sidePadding
        y: root.columns.endPadding
        width: root.width - 2 * x
        height: root.height - 2 * y
        color: "black"
        font: root.font
        horizontalAlignment: root.isAmount ? Text.AlignRight : Text.AlignLeft
        wrapMode: root.isAmount ? Text.NoWrap : Text.Wrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    Rectangle {
        x: root.width - 1
        width: 1
        height: root.height
        color: root.isFrozen ? "#55000000" : "#22000000"
    }
    Rectangle {
        y: root.height - 1
        width: root.width
        height: 1
        color: "#22000000"
    }
}
