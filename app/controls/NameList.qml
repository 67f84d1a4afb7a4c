import QtQuick
import ZavoDesk

// Shows a NameSearchModel. Its delegate is a NameRow, which also gives the rows their look.
ItemList {
    signal rowClicked(int row)
}
