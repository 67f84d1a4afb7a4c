import QtQuick
import ZavoDesk

// The content of one tab. It is built when the tab first comes to the front, so its state belongs in its class.
Loader {
    id: root

    required property TabItemPageModel tab
    default property alias content: root.sourceComponent

    objectName: tab.objectName
    anchors.fill: parent
    visible: tab.context.isSelected
    focus: visible
    active: false

    onVisibleChanged: active = active || tab.context.isSelected
    Component.onCompleted: active = tab.context.isSelected
}
