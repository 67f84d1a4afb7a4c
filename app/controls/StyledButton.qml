import QtQuick
import ZavoDesk

Tappable {
    id: root

    property ButtonStyle style: Styles.plainButtonStyle
    property color textColor: style.textColor
    property int fontSize: style.fontSize
    property bool bold: style.bold
    // Stands left of the text.
    property string icon
    property int iconSize: 20
    property alias maximumLineCount: label.maximumLineCount

    minimumHeight: style.height
    horizontalPadding: 12
    verticalPadding: 4
    color: style.background
    borderColor: style.borderColor
    radius: style.cornerRadius
    opacity: enabled ? 1 : 0.5

    contentItem: Item {
        id: content

        readonly property real iconRoom: root.icon === "" ? 0 : root.iconSize + (root.text === "" ? 0 : 5)

        implicitWidth: iconRoom + Math.ceil(label.implicitWidth)
        implicitHeight: label.implicitHeight

        Icon {
            x: label.x - content.iconRoom
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: root.iconSize
            name: root.icon
        }
        PlainLabel {
            id: label
            x: Math.round((content.width + content.iconRoom - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(implicitWidth), content.width - content.iconRoom)
            text: root.text
            color: root.textColor
            font.pixelSize: root.fontSize
            font.bold: root.bold
            horizontalAlignment: Text.AlignHCenter
            // A word that does not fit is cut short, never broken.
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    CutHint {
        text: root.text
        isCutShort: label.truncated
        hovered: root.hovered
    }
}
