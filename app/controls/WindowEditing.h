#pragma once

#include "app/controls/TextWindow.h"

#include <optional>

class QKeyEvent;
class QObject;

namespace zavo {

/// A key that goes to an end of the whole text: the editor knows only its window.
struct EndKey
{
    bool toEnd = false;
    bool selects = false;
    /// Ctrl+Home and the like, as against the ends of a line or a block.
    bool ofDocument = false;
};

std::optional<EndKey> endKey(const QKeyEvent *key);

/// Pastes at the selection of the editor that holds the window's piece. The cursor's place in the whole text, or -1
/// when the paste is the editor's own to do.
int pasteAtSelection(TextWindow &window, const QObject *editor);

} // namespace zavo
