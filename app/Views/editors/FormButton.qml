import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A row that opens the choice of its value.
Tappable {
    property alias caption: row.caption
    property alias captionName: row.captionName
    property alias captionWidth: row.captionWidth
    property alias value: row.value
    property alias valueName: row.valueName

    Layout.fillWidth: true
    leftPadding: 20
    rightPadding: 10
    verticalPadding: 5
    radius: 0
    text: caption + " " + value

    contentItem: FormValue {
        id: row
        pressable: true
    }
}
