import QtQuick
import ZavoDesk

// Shows a NameSearchModel. Its delegate is a NameRow, which also gives the rows their look.
ItemList {
    signal rowClicked(int row)

    // Rows made ahead cost memory on every list of the main page, and a row is quick to make while scrolling.
    cacheBuffer: 0

    // A search leaves no current row, and the focus would not show.
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
}
