import QtQuick
import ZavoDesk

// Shows "checked" and leaves changing it to whoever handles "toggled".
Tappable {
    id: root

    property bool checked: false

    signal toggled(bool on)

    padding: 4
    radius: height / 2

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (enabled && visible) clicked()

    onClicked: toggled(!checked)

    contentItem: Rectangle {
        implicitWidth: 46
        implicitHeight: 24
        radius: height / 2
        color: root.checked ? Styles.tintColor : "#C4C7CC"

        Rectangle {
            x: root.checked ? 25 : 3
            y: 3
            width: 18
            height: 18
            radius: 9

            Behavior on x {
                NumberAnimation { duration: 100 }
            }
        }
    }
}
