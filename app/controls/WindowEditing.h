#pragma once

#include <optional>

class QKeyEvent;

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

} // namespace zavo
