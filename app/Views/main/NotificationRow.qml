import QtQuick
import QtQuick.Layouts
import ZavoDesk

ListRow {
    id: root

    required property string messageHead
    required property string messageText
    required property string dateToShow
    required property string sender
    required property string sendAbbrev
    required property color sourceColour
    required property color readColour
    required property bool isUnread

    objectName: "NTFViewCell"
    text: messageHead
    padding: 5
    rightPadding: 14

    Accessible.description: `${isUnread ? Lang.text("Unread") + ", " : ""}${sender}, ${dateToShow}, ${messageText}`

    contentItem: GridLayout {
        columns: 3
        columnSpacing: 10
        rowSpacing: 2

        Rectangle {
            objectName: "FrameExtContainer"
            Layout.rowSpan: 3
            Layout.alignment: Qt.AlignTop
            implicitWidth: 46
            implicitHeight: 46
            radius: 5
            color: root.readColour

            Rectangle {
                anchors { fill: parent; margins: 3 }
                radius: 20
                color: root.sourceColour
                border.color: "green"

                PlainLabel {
                    anchors.centerIn: parent
                    text: root.sendAbbrev
                    color: "white"
                    font.pixelSize: 9
                    Accessible.ignored: true
                }
            }
        }
        Separator {
            implicitHeight: 2
            color: "lightgray"
        }
        Separator {
            Layout.fillWidth: false
            Layout.preferredWidth: date.Layout.minimumWidth
            implicitHeight: 2
            color: "lightgray"
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            Layout.minimumHeight: 20
            text: root.messageHead
            color: "black"
            font { pixelSize: 16; bold: true; italic: true }
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        PlainLabel {
            id: date
            objectName: "NTFDate"
            // Wide enough for a weekday and a time, so that the rows line up.
            Layout.minimumWidth: Math.max(130, implicitWidth)
            text: root.dateToShow
            color: "darkgoldenrod"
            font { pixelSize: 14; bold: true; italic: true }
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
        PlainLabel {
            objectName: "NTFMessage"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            text: root.messageText
            color: Styles.captionColor
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
