import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A row of a NameList: a coloured dot, the name and a chevron.
ListRow {
    id: root

    required property string name
    required property color dotColor
    required property color textColor

    property bool hasDot: true
    property bool dotHasShadow: false
    property bool bold: false
    property real spacing: 10
    property real lineHeight: 24
    property size chevronSize: Qt.size(9, 16)

    text: name
    isCutShort: label.truncated
    leftPadding: 20
    // Clear of the scroll bar.
    rightPadding: 16
    verticalPadding: 5

    onClicked: (ListView.view as NameList).rowClicked(index)

    contentItem: RowLayout {
        spacing: root.spacing

        Rectangle {
            visible: root.hasDot
            implicitWidth: 16
            implicitHeight: 16
            radius: 8
            color: root.dotColor

            Rectangle {
                visible: root.dotHasShadow && root.dotColor.a > 0
                x: -0.5
                y: 0.5
                z: -1
                width: 17
                height: 17
                radius: 8.5
                color: "#40000000"
            }
        }
        PlainLabel {
            id: label
            Layout.fillWidth: true
            Layout.minimumHeight: root.lineHeight
            text: root.name
            color: root.textColor
            font.bold: root.bold
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Icon {
            implicitWidth: root.chevronSize.width
            implicitHeight: root.chevronSize.height
            name: "disclosure"
        }
    }
}
