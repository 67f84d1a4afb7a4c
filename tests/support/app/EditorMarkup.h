#pragma once

// The editors as the pages hold them, and Qt's own controls set up as the editors set up theirs, each in a window of
// its own with a second item to Tab away to. The editor's size fills in %1 and %2.

namespace zavo::test {

/// As the pages hold them, each with a second item to Tab away to.
inline const char *const editorMarkup = R"(
import QtQuick
import ZavoDesk
Window {
    Editor { objectName: "subject"; width: %1; height: %2 }
    Item { objectName: "other"; y: %2; width: %1; height: 40; activeFocusOnTab: true }
})";

inline const char *const fieldMarkup = R"(
import QtQuick
import ZavoDesk
Window {
    Entry { objectName: "subject"; width: %1; height: %2 }
    Item { objectName: "other"; y: %2; width: %1; height: 40; activeFocusOnTab: true }
})";

/// Qt's own controls, set up as the editor and the field set up theirs.
inline const char *const referenceEditorMarkup = R"(
import QtQuick
import QtQuick.Templates as T
import ZavoDesk
Window {
    FocusScope {
        width: %1
        height: %2
        Flickable {
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollBar {}
            T.TextArea.flickable: T.TextArea {
                objectName: "subject"
                implicitHeight: contentHeight + topPadding + bottomPadding
                focus: true
                activeFocusOnTab: true
                padding: 8
                rightPadding: 14
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                selectByKeyboard: true
                font.pixelSize: Styles.body
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            }
        }
    }
    Item { objectName: "other"; y: %2; width: %1; height: 40; activeFocusOnTab: true }
})";

inline const char *const referenceFieldMarkup = R"(
import QtQuick
import QtQuick.Templates as T
import ZavoDesk
Window {
    T.TextField {
        objectName: "subject"
        width: %1
        height: %2
        padding: 4
        leftPadding: 8
        rightPadding: 8
        selectByMouse: true
        font.pixelSize: Styles.body
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 2147483647
    }
    Item { objectName: "other"; y: %2; width: %1; height: 40; activeFocusOnTab: true }
})";

} // namespace zavo::test
