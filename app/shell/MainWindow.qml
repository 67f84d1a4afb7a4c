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

    // Made for the first page that shows it, and kept: the sign-in shows none, and the window is up sooner without it.
    Loader {
        id: bar
        width: parent.width
        height: item?.visible ? item.implicitHeight : 0
        enabled: !root.shell.closing.active
        active: false
        Component.onCompleted: setSource("NavigationBar.qml", {"navigation": root.shell.navigation})
    }
    Binding {
        target: bar
        property: "active"
        value: true
        when: root.shell.navigation.top?.hasNavigationBar ?? false
        restoreMode: Binding.RestoreNone
    }
    ViewHost {
        objectName: "pageHost"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        enabled: !root.shell.closing.active
        focus: true
    }
    // Made only while the window closes, which is seldom.
    Loader {
        anchors.centerIn: parent
        active: root.shell.closing.active && !root.shell.hasPopup

        sourceComponent: LoadingOverlay {
            objectName: "closingIndicator"
            running: true
        }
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
