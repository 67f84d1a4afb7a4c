import QtQuick
import ZavoDesk

// One of the application's drawings, sharp at the size it is shown in.
Item {
    id: root

    property string name

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        source: ImageResourceExtension.ProvideValue(root.name)
        // Given both sides, Qt would draw it large enough to cover them, and again for each side that changes.
        sourceSize.height: Math.max(1, height)
        fillMode: Image.PreserveAspectFit
    }
}
