pragma Singleton
import QtQuick
import ZavoDesk

QtObject {
    readonly property color tintColor: "#7AA9F7"
    readonly property color darkTintColor: "#333333"
    readonly property color captionColor: "#999999"
    readonly property color focusColor: "#1F5FD1"
    readonly property color analysisColor: "#B7CCD5"
    readonly property color analysisRuleColor: "#7F9BA8"

    // The named font sizes.
    readonly property int micro: 12
    readonly property int small: 14
    readonly property int body: 15
    readonly property int medium: 18

    // Focus is only marked for someone who uses the keyboard.
    property bool showsFocus: false

    readonly property font titleLabelStyle: Qt.font({ pixelSize: 19, bold: true })

    readonly property ButtonStyle textButtonStyle: ButtonStyle {}
    readonly property ButtonStyle actionButtonStyle: ButtonStyle {
        textColor: "#FFFFFF"
        background: "#7AA9F7"
        height: 44
    }
    readonly property ButtonStyle mediumActionButtonStyle: ButtonStyle {
        textColor: "#FFFFFF"
        fontSize: 13
        background: "#7AA9F7"
        cornerRadius: 18
        height: 36
    }
    readonly property ButtonStyle logoutButtonStyle: ButtonStyle {
        textColor: "#FFFFFF"
        background: "#F07B71"
        height: 44
    }
    readonly property ButtonStyle normalButtonStyle: actionButtonStyle
    readonly property ButtonStyle pressLabelStyle: ButtonStyle {
        textColor: "darkblue"
        background: "#B7CCD5"
    }
    readonly property ButtonStyle plainButtonStyle: ButtonStyle {
        bold: false
        background: "#E8EAEE"
    }
    readonly property ButtonStyle mailButtonStyle: ButtonStyle {
        fontSize: 14
        bold: false
        background: "lightblue"
        cornerRadius: 10
        height: 36
    }
}
