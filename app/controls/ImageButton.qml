import QtQuick
import ZavoDesk

// A button that shows only an icon. Its text says what it does, to screen readers and in a tooltip.
Tappable {
    id: root

    property string icon
    property int iconSize: 24

    padding: 8
    opacity: enabled ? 1 : 0.35

    contentItem: Item {
        implicitWidth: root.iconSize
        implicitHeight: root.iconSize

        Icon {
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            name: root.icon
        }
    }

    // Made only while it is wanted: a window has many of these buttons, and few are ever pointed at.
    Loader {
        id: hint

        active: root.hovered && root.visible && root.enabled && root.text !== ""
        sourceComponent: Hint {
            wanted: true
        }
    }
    Binding {
        target: hint.item
        property: "parent"
        value: root
        when: hint.item !== null
    }
    Binding {
        target: hint.item
        property: "text"
        value: root.text
        when: hint.item !== null
    }
}
