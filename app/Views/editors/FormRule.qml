import ZavoDesk

Separator {
    color: "#EEEEEE"
}
