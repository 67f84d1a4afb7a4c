import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property CellDrillDownModel page

    DataGrid {
        objectName: "DD_grid"
        anchors.fill: parent
        focus: true
        model: root.page.grid
        selectsRows: true
        Accessible.name: root.page.title
    }
}
