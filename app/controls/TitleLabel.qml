import QtQuick
import ZavoDesk

PlainLabel {
    font.pixelSize: Styles.titleLabelStyle.pixelSize
    font.bold: Styles.titleLabelStyle.bold
    horizontalAlignment: Text.AlignHCenter

    Accessible.role: Accessible.Heading
}
