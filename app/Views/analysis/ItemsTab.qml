import QtQuick
import ZavoDesk

FocusScope {
    required property ItemsTabModel tab
}
