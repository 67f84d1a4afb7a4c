import QtQuick
import QtQuick.Templates as T

Rectangle {
    id: root

    property Item contentItem
    property real padding: 1
    property real topPadding: padding
    property real bottomPadding: padding

    implicitHeight: frame.implicitContentHeight + topPadding + bottomPadding
    radius: 6
    border.color: "#CCCCCC"

    // It also takes the clicks that would otherwise count as outside.
    T.Control {
        id: frame
        anchors.fill: parent
        padding: root.padding
        topPadding: root.topPadding
        bottomPadding: root.bottomPadding
        contentItem: root.contentItem
        Accessible.ignored: true
    }
}
