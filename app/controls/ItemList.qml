import QtQuick
import QtQuick.Templates as T
import ZavoDesk

// A list of ListRows that makes only the visible ones. Give it an Accessible.name.
ListView {
    id: root

    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    activeFocusOnTab: count > 0 || activeFocus

    T.ScrollBar.vertical: ScrollBar {}

    Accessible.role: Accessible.List

    Keys.onPressed: event => event.accepted = Scrolling.jump(root, event.key)
    Component.onCompleted: Scrolling.followCurrentRow(root)
}
