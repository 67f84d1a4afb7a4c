import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A search field with its button, in a rounded frame.
Rectangle {
    id: root

    property alias text: field.text
    property alias fieldName: field.objectName

    // By the user only.
    signal edited(string text)
    // The button, which takes the focus off the field, or Enter.
    signal searchRequested(string text)

    implicitHeight: Math.max(36, field.implicitHeight)
    radius: 18
    border.color: field.activeFocus ? Styles.focusColor : "#DEDEDE"

    RowLayout {
        anchors.fill: parent

        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 10
            focus: true
            Accessible.name: Lang.text("SearchText")
            onTextEdited: root.edited(text)
            onAccepted: root.searchRequested(text)
        }
        StyledButton {
            objectName: "searchButton"
            Layout.preferredWidth: 60
            Layout.fillHeight: true
            style: Styles.mediumActionButtonStyle
            icon: "ZavoDesk.Images.search.png"
            Accessible.name: Lang.text("Search")
            onClicked: root.searchRequested(field.text)
        }
    }
}
