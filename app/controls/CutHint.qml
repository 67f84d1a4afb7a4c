import QtQuick
import ZavoDesk

// The whole of a text that its parent shows cut short: while the pointer rests on the parent, and for someone who uses
// the keyboard, while the parent has the focus. Made only while it is wanted, as few cut texts are ever pointed at.
Loader {
    id: root

    property string text
    property bool isCutShort: false
    property bool hovered: false
    readonly property Item target: parent

    active: isCutShort && text !== "" && (target?.visible ?? false)
            && (hovered || Styles.showsFocus && (target?.activeFocus ?? false))
    // The hint places itself under its parent, which this fills.
    anchors.fill: parent
    sourceComponent: Hint {
        wanted: true
    }

    Binding {
        target: root.item
        property: "text"
        value: root.text
        when: root.item !== null
    }
}
