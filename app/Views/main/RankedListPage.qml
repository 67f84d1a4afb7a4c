pragma ComponentBehavior: Bound
import QtQuick
import ZavoDesk

FocusScope {
    id: root

    required property RankedListPageModel page

    NameList {
        objectName: root.page.isCustomers ? "CustItemList" : "ProdItemList"
        anchors.fill: parent
        visible: !root.page.opening.active
        focus: true
        model: root.page.names
        Accessible.name: root.page.title
        onRowClicked: row => root.page.Handle_ItemTapped(row)

        delegate: NameRow {
            objectName: root.page.isCustomers ? "CustItemViewCell" : "ProdItemViewCell"
            onContextRequested: root.page.showRowMenu(index)
        }
    }
    ActivityIndicator {
        objectName: "activityIndicator"
        anchors.centerIn: parent
        running: root.page.opening.active
    }
}
