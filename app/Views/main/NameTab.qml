pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import ZavoDesk

FocusScope {
    id: root

    required property NameTabModel tab
    readonly property bool customers: tab.isCustomers

    Rectangle {
        anchors.fill: parent
        color: root.customers ? "aliceblue" : "floralwhite"
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 1

        LetterBar {
            objectName: root.customers ? "customerCharsScroll" : "productsCharScroll"
            stripName: root.customers ? "charsStack" : "prodcharsStack"
            Layout.fillHeight: false
            hasArrows: root.tab.hasArrows
            letters: root.tab.names.letters
            onLetterClicked: letter => root.tab.HandlerOfCharButton(letter)
        }
        SearchBox {
            fieldName: root.customers ? "searchField" : "ProdsearchField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 10
            text: root.tab.fieldText
            onEdited: text => root.tab.HandlerOfTextChanged(text)
            onSearchRequested: text => root.tab.HandlerOfSearchButton(text)
        }
        Separator {}
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            NameList {
                objectName: root.customers ? "CustomerListView" : "ProductsListView"
                anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
                visible: !root.tab.opening.active
                spacing: 5
                topMargin: 4
                bottomMargin: 4
                model: root.tab.names
                Accessible.name: root.tab.title
                onRowClicked: row => root.tab.HandlerOfSelectedItem(row)

                delegate: NameRow {
                    color: "white"
                    leftPadding: 15
                    spacing: 15
                    lineHeight: root.customers ? 20 : 16
                    dotHasShadow: root.customers
                }
            }
        }
    }
    ActivityIndicator {
        objectName: root.customers ? "activityIndicator" : "ProdactivityIndicator"
        anchors.centerIn: parent
        running: root.tab.loading.active || root.tab.opening.active
    }
}
