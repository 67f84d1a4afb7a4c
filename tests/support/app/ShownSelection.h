#pragma once

#include <QQuickItem>
#include <QStringView>

#include <utility>

namespace zavo::test {

/// The selection that an editor shows and acts on. After its own Undo, Qt's one-line field can hold a selection while
/// it still tells the one it had before; its selected text and cursor say where the selection is.
inline std::pair<int, int> shownSelection(const QQuickItem *editor)
{
    const int start = editor->property("selectionStart").toInt();
    const int end = editor->property("selectionEnd").toInt();
    const QString selected = editor->property("selectedText").toString();
    if (selected.isEmpty() || end - start == selected.size())
        return {start, end};
    const int cursor = editor->property("cursorPosition").toInt();
    const int size = int(selected.size());
    const bool isBefore = QStringView(editor->property("text").toString()).mid(cursor, size) == selected;
    return isBefore ? std::pair{cursor, cursor + size} : std::pair{cursor - size, cursor};
}

} // namespace zavo::test
