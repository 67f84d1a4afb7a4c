import QtQuick.Controls.Basic

ApplicationWindow {
    width: 960
    height: 720
    visible: true
}
