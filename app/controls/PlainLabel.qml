import QtQuick
import ZavoDesk

// The only text item of the application. The stock ones guess at rich text, and names come from outside.
Text {
    textFormat: Text.PlainText
    color: Styles.darkTintColor
    font.pixelSize: Styles.body
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
