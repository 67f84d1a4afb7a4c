import QtQuick
import ZavoDesk

// The rows of an editor, under the overlay that shows while it saves.
FocusScope {
    id: root

    default property alias rows: column.rows
    property alias stackName: column.objectName
    property bool loading: false

    data: [
        ScrollColumn {
            id: column
            anchors.fill: parent
            enabled: !root.loading
            spacing: 0
        },
        LoadingOverlay {
            running: root.loading
        }
    ]
}
