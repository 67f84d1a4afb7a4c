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
    isCutShort: head.truncated
    padding: 5
    rightPadding: 14

    Accessible.description: `${isUnread ? Lang.text("Unread") + ", " : ""}${sender}, ${dateToShow}, ${messageText}`

    // Columns of 40, the rest and 100.
    contentItem: GridLayout {
        columns: 3
        columnSpacing: 10
        rowSpacing: 2

        Item {
            Layout.rowSpan: 3
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 40
            implicitHeight: frame.height

            // It reaches into the gap beside its column.
            Rectangle {
                id: frame
                objectName: "FrameExtContainer"
                width: 43
                height: 43
                radius: 5
                color: root.readColour

                Rectangle {
                    anchors { fill: parent; margins: 3 }
                    radius: width / 2
                    color: root.sourceColour
                    border.color: "green"

                    // Five wide letters would stand out of the badge at this size.
                    PlainLabel {
                        anchors { fill: parent; margins: 2 }
                        text: root.sendAbbrev
                        color: "white"
                        font.pixelSize: 9
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 5
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                }
            }
        }
        Separator {
            implicitHeight: 2
            color: "lightgray"
        }
        Separator {
            Layout.fillWidth: false
            Layout.preferredWidth: 100
            implicitHeight: 2
            color: "lightgray"
        }
        PlainLabel {
            id: head
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            Layout.minimumHeight: 20
            Layout.alignment: Qt.AlignTop
            text: root.messageHead
            color: "black"
            font { pixelSize: 16; bold: true; italic: true }
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        PlainLabel {
            objectName: "NTFDate"
            Layout.preferredWidth: 100
            Layout.alignment: Qt.AlignTop
            text: root.dateToShow
            color: "darkgoldenrod"
            font { pixelSize: 14; bold: true; italic: true }
            // A weekday and a time take two lines where they do not fit in one.
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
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
