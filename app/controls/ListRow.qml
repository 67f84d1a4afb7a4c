import QtQuick
import ZavoDesk

// A row of an ItemList. The list is one stop of the Tab key, and the arrow keys move inside it.
Tappable {
    id: root

    required property int index
    // Whether the row shows its text cut short; the text then shows whole in a hint.
    property bool isCutShort: false

    width: ListView.view?.width ?? 0
    padding: 10
    radius: 0
    activeFocusOnTab: false

    Accessible.role: Accessible.ListItem

    onActiveFocusChanged: if (activeFocus && ListView.view) ListView.view.currentIndex = index
    // A row that waits to be reused must not be read out.
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    CutHint {
        text: root.text
        isCutShort: root.isCutShort
        hovered: root.hovered
    }
}
