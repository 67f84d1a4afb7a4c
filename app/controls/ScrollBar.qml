import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// Shows whenever there is something to scroll to.
T.ScrollBar {
    id: root

    implicitWidth: 12
    implicitHeight: 12
    padding: 2
    minimumSize: Math.min(0.5, 32 / Math.max(1, horizontal ? width : height))
    visible: size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 4
        color: root.pressed || root.hovered ? "#99000000" : "#4D000000"
    }

    Accessible.name: Lang.text(horizontal ? "ScrollSideways" : "Scroll")
}
