import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property SelectCustomerPageModel page

    NamePicker {
        anchors.fill: parent
        listName: "CustomerListView"
        description: Lang.text("Customers")
        model: root.page.customers
        delegate: NameRow {}
        searchText: root.page.searchText
        onLetterClicked: letter => root.page.HandlerOfCharButton(letter)
        onSearched: text => root.page.FilterCustomers(text)
        onRowClicked: row => root.page.HandlerOfSelectedItem(row)
    }
    ActivityIndicator {
        objectName: "refreshIndicator"
        anchors.centerIn: parent
        running: root.page.refreshing.active
    }
}
