#pragma once

#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace zavo::test {

/// The selection that an editor shows and acts on. After its own Undo, Qt's one-line field can hold a selection while
/// it still tells the one it had before; its cursor and the anchor that it gives an input method say where the
/// selection is.
inline std::pair<int, int> shownSelection(const QQuickItem *editor)
{
    const int start = editor->property("selectionStart").toInt();
    const int end = editor->property("selectionEnd").toInt();
    const QString selected = editor->property("selectedText").toString();
    if (selected.isEmpty() || end - start == selected.size())
        return {start, end};
    const int cursor = editor->property("cursorPosition").toInt();
    const int anchor = editor->inputMethodQuery(Qt::ImAnchorPosition).toInt();
    return std::minmax(cursor, anchor);
}

/// The item that lays out a field's line: the field, or the input on top of a long one.
inline QQuickItem *lineInputOf(QQuickItem *field)
{
    QQuickItem *input = field;
    for (auto *item : field->findChildren<QQuickItem *>()) {
        if (item->inherits("QQuickTextInput"))
            input = item;
    }
    return input;
}

} // namespace zavo::test
