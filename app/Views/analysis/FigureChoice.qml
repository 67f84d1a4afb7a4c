import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A caption and, at the other end, what is chosen: a press on that opens its pick list.
Item {
    id: root

    property alias captionName: caption.objectName
    property alias caption: caption.text
    property alias choiceName: choice.objectName
    property alias choice: choice.text

    signal tapped

    implicitHeight: Math.max(50, row.implicitHeight + 8)

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; margins: 8; verticalCenter: parent.verticalCenter }

        // What is chosen matters more than the caption, which gives way to it.
        PlainLabel {
            id: caption
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }
        StyledButton {
            id: choice
            Layout.fillWidth: true
            Layout.minimumWidth: Math.min(implicitWidth, row.width * 0.6)
            Layout.maximumWidth: implicitWidth
            style: Styles.pressLabelStyle
            borderColor: Styles.analysisRuleColor
            Accessible.description: caption.text
            onClicked: root.tapped()
        }
    }
}
