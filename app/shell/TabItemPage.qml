import QtQuick
import ZavoDesk

// The content of one tab, built when the tab first comes to the front.
Loader {
    required property TabItemPageModel tab
    readonly property bool inFront: tab.context.isSelected

    objectName: tab.objectName
    visible: inFront
    focus: inFront
    active: false

    onInFrontChanged: if (inFront) active = true
    Component.onCompleted: {
        setSource(tab.markup, { tab: tab, focus: true })
        active = inFront
    }
}
