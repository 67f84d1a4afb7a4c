import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A one-line field with a border.
T.TextField {
    id: root

    implicitWidth: 200
    implicitHeight: Math.max(29, contentHeight + topPadding + bottomPadding)
    padding: 4
    leftPadding: 8
    rightPadding: 8
    color: Styles.darkTintColor
    placeholderTextColor: Styles.captionColor
    selectionColor: Styles.tintColor
    selectedTextColor: "white"
    selectByMouse: true
    font.pixelSize: Styles.body
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        radius: 4
        border.color: root.activeFocus ? Styles.focusColor : "#BBBBBB"
    }

    Accessible.name: placeholderText

    PlainLabel {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
