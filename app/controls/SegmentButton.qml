import QtQuick
import ZavoDesk

StyledButton {
    property color strokeColor: "#000000"
    property color fillColor: "#FFFFFF"
    property bool isSelected: false

    textColor: isSelected ? fillColor : strokeColor
    color: isSelected ? strokeColor : fillColor
    borderColor: strokeColor

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: isSelected
}
