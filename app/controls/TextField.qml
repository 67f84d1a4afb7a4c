import QtQuick
import ZavoDesk

// A one-line field without a border.
Entry {
    property int index: 0

    leftPadding: 2
    rightPadding: 2
    background: null
}
