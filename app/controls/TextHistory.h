#pragma once

#include "app/controls/TextWindow.h"

#include <optional>
#include <vector>

namespace zavo {

/// Undo and Redo of a long text, in the whole text's terms: an editor that holds only a window of the text loses its
/// own history each time the window moves.
class TextHistory
{
public:
    /// A new change ends what could be redone. Typing goes together with the typing just before it, and so do
    /// Backspace and Delete.
    void record(const TextChange &change);
    /// The change to take back, as it was made.
    std::optional<TextChange> undo();
    /// The change to make again.
    std::optional<TextChange> redo();
    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    void clear();
    void dropRedo() { m_undone.clear(); }

private:
    std::vector<TextChange> m_done;
    std::vector<TextChange> m_undone;
    enum class Kind {
        Typed,
        Erased,
        Other,
    };
    Kind m_lastKind = Kind::Other;
};

/// The change that takes step back.
TextChange reversed(const TextChange &change);

/// A character or two, as a key types them, which goes together with the typing before it.
bool isTyped(const TextChange &change);

} // namespace zavo
