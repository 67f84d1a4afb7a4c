import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property SelectCustomerPageModel page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LetterBar {
            Layout.fillWidth: true
            Layout.fillHeight: false
            letters: root.page.customers.letters
            onLetterClicked: letter => root.page.HandlerOfCharButton(letter)
        }
        SearchBox {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 10
            text: root.page.searchText
            onEdited: text => root.page.FilterCustomers(text)
            onSearchRequested: text => root.page.FilterCustomers(text)
        }
        Separator {}
        NameList {
            objectName: "CustomerListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.page.customers
            delegate: NameRow {}
            Accessible.name: Lang.text("Customers")
            onRowClicked: row => root.page.HandlerOfSelectedItem(row)
        }
    }
    ActivityIndicator {
        objectName: "refreshIndicator"
        anchors.centerIn: parent
        running: root.page.refreshing.active
    }
}
