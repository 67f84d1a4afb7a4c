import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A heading, some fields, and the button that sends them.
FocusScope {
    id: root

    default property alias fields: fieldColumn.data
    property alias footer: footerColumn.data
    property alias heading: headingLabel.text
    property string buttonText: "Continue"
    property bool loading: false

    signal submitted

    data: ScrollColumn {
        objectName: "confirmationCodeStack"
        anchors.fill: parent
        padding: 20
        spacing: 20

        PlainLabel {
            id: headingLabel
            Layout.fillWidth: true
            color: "#111111"
            font.pixelSize: 24
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        ColumnLayout {
            id: fieldColumn
            spacing: 10
        }
        StyledButton {
            objectName: "continueButton"
            Layout.fillWidth: true
            Layout.topMargin: 20
            visible: !root.loading
            style: Styles.actionButtonStyle
            text: root.buttonText
            onClicked: root.submitted()
        }
        ActivityIndicator {
            objectName: "loader"
            Layout.alignment: Qt.AlignHCenter
            running: root.loading
        }
        ColumnLayout {
            id: footerColumn
        }
    }
}
