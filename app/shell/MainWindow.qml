import QtQuick
import QtQuick.Templates as T
import ZavoDesk

T.ApplicationWindow {
    id: root

    required property Shell shell

    title: "ZavoDesk"
    width: 960
    height: 720
    minimumWidth: 480
    minimumHeight: 640
    color: "white"

    onActiveFocusItemChanged: if (shell.keyboardInUse) Scrolling.reveal(activeFocusItem)

    Binding {
        target: Styles
        property: "showsFocus"
        value: root.shell.keyboardInUse
    }
    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: !root.shell.hasPopup && !root.shell.closing.active
        onActivated: root.shell.navigation.goBack()
    }

    NavigationBar {
        id: bar
        width: parent.width
        height: visible ? implicitHeight : 0
        enabled: !root.shell.closing.active
        navigation: root.shell.navigation
    }
    ViewHost {
        objectName: "pageHost"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        enabled: !root.shell.closing.active
        focus: true
    }
    LoadingOverlay {
        objectName: "closingIndicator"
        running: root.shell.closing.active && !root.shell.hasPopup
    }

    // One modal layer for all popups: it keeps the mouse and the Tab key from the page, and gives the focus back.
    T.Popup {
        width: root.width
        height: root.height
        visible: root.shell.hasPopup
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose

        contentItem: ViewHost {
            objectName: "popupHost"
            focus: true
        }
    }
}
