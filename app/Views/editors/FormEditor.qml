import QtQuick.Layouts
import ZavoDesk

Editor {
    Layout.fillWidth: true
    Layout.margins: 5
    Layout.leftMargin: 20
    Layout.rightMargin: 10
}
