import QtQuick
import ZavoDesk

// The indicator that floats over a page while it saves.
Rectangle {
    property alias running: indicator.running

    objectName: "LoaderStack"
    anchors.centerIn: parent
    width: 80
    height: 80
    radius: 40
    color: "#48000000"
    visible: running

    ActivityIndicator {
        id: indicator
        objectName: "Loader"
        anchors.centerIn: parent
        color: "white"
    }
}
