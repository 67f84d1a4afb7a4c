import QtQuick
import QtQuick.Layouts
import ZavoDesk

// A letter bar and a search box over a list of names.
ColumnLayout {
    id: root

    required property NameSearchModel model
    property alias delegate: list.delegate
    property alias listName: list.objectName
    property alias searchText: search.text
    property string description

    signal letterClicked(string letter)
    signal searched(string text)
    signal rowClicked(int row)

    spacing: 0

    LetterBar {
        Layout.fillWidth: true
        Layout.fillHeight: false
        letters: root.model.letters
        onLetterClicked: letter => root.letterClicked(letter)
    }
    SearchBox {
        id: search
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: 10
        onEdited: text => root.searched(text)
        onSearchRequested: text => root.searched(text)
    }
    Separator {
        implicitHeight: 0.5
    }
    NameList {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.model
        Accessible.name: root.description
        onRowClicked: row => root.rowClicked(row)
    }
}
