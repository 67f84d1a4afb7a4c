/*
 * Tells which end of the text a key press goes to, by trying a table of Qt's standard key
 * sequences in turn; the first match wins, and a key that matches none gives nullopt.
 */
#include "app/controls/WindowEditing.h"

#include <QKeyEvent>

namespace zavo {

std::optional<EndKey> endKey(const QKeyEvent *key)
{
    using Key = QKeySequence::StandardKey;
    struct Row
    {
        Key key;
        EndKey end;
    };
    // Each row gives toEnd, selects and ofDocument in that order: SelectEndOfLine is {true, true,
    // false}.
    static constexpr Row table[] = {
        {Key::MoveToStartOfLine, {false, false, false}},    {Key::MoveToStartOfBlock, {false, false, false}},
        {Key::MoveToStartOfDocument, {false, false, true}}, {Key::MoveToEndOfLine, {true, false, false}},
        {Key::MoveToEndOfBlock, {true, false, false}},      {Key::MoveToEndOfDocument, {true, false, true}},
        {Key::SelectStartOfLine, {false, true, false}},     {Key::SelectStartOfBlock, {false, true, false}},
        {Key::SelectStartOfDocument, {false, true, true}},  {Key::SelectEndOfLine, {true, true, false}},
        {Key::SelectEndOfBlock, {true, true, false}},       {Key::SelectEndOfDocument, {true, true, true}},
    };
    for (const Row &row : table) {
        if (key->matches(row.key))
            return row.end;
    }
    return std::nullopt;
}

} // namespace zavo
