import QtQuick

// The look of a StyledButton. Its height is a request: a button grows with its text.
QtObject {
    property color textColor: "#333333"
    property int fontSize: 15
    property bool bold: true
    property color background: "transparent"
    property color borderColor: "transparent"
    property int cornerRadius: 4
    property int height: 34
}
