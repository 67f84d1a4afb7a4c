import ZavoDesk

// An image button that knows the row it stands in.
ImageButton {
    property int index: -1
}
