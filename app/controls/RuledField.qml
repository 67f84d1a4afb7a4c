import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A form's text field, with the rule under it.
TextField {
    id: root

    Layout.fillWidth: true
    Layout.bottomMargin: 6
    font.pixelSize: 17

    Rectangle {
        y: root.height + 2
        width: root.width
        height: root.activeFocus ? 2 : 1
        color: root.activeFocus ? Styles.focusColor : Styles.captionColor
    }
}
