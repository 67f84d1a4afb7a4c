import QtQuick
import QtQuick.Templates as T

// A control, so that a click on it does not count as one outside.
T.Control {
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: 6
        border.color: "#CCCCCC"
    }
}
