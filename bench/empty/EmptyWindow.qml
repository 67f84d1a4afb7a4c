import QtQuick
import QtQuick.Templates as T

// Built as the program builds its window, with one line in the program's font.
T.ApplicationWindow {
    width: 960
    height: 720
    color: "white"

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: "#333333"
        font.pixelSize: 15
        text: "ZavoDesk"
    }
}
