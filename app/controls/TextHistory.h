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
    /// A change, with where the cursor and the selection's anchor stood before it, for an Undo that brings them back.
    struct Step
    {
        TextChange change;
        qsizetype cursor = 0;
        qsizetype anchor = 0;
    };

    /// Whether typing goes on also with a change just before it that replaced a selection by text that ends where
    /// the typing goes, as typing over it or a paste does, but not in a line end: a note's own Undo takes them back
    /// together.
    enum class Typing {
        JoinsTyping,
        JoinsReplacements,
    };

    explicit TextHistory(Typing typing = Typing::JoinsTyping)
        : m_typing(typing)
    {
    }

    /// A new change ends what could be redone. Typing goes together with the typing just before it, and so do
    /// Backspace and Delete; a step keeps the selection from before its first change. A paste is never typing, however
    /// short.
    void record(const TextChange &change, qsizetype cursor = 0, qsizetype anchor = 0, bool pasted = false);
    /// Whether typing at a place would go on with the last step, as record would take it.
    bool takesTypingOnAt(qsizetype place) const;
    /// Typing, of any length, that goes on with the last step where takesTypingOnAt allows it.
    void takeTypingOn(const QString &typed);
    /// The step to take back, as it was made.
    std::optional<Step> undo();
    /// The step to make again.
    std::optional<Step> redo();
    /// Takes on a history kept elsewhere a change at a time: what is done, in the order made, goes together as it would
    /// here; what is undone, the last undone last, stays a change a step.
    void takeOn(const std::vector<Step> &done, std::vector<Step> undone);
    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    void clear();
    void dropRedo() { m_undone.clear(); }

private:
    std::vector<Step> m_done;
    std::vector<Step> m_undone;
    enum class Kind {
        Typed,
        Erased,
        Replaced,
        Other,
        /// What comes next starts a step of its own.
        None,
    };
    Typing m_typing;
    Kind m_lastKind = Kind::None;
};

/// The change that takes step back.
TextChange reversed(const TextChange &change);

/// A character or two, as a key types them, which goes together with the typing before it.
bool isTyped(const TextChange &change);

/// A selection replaced by text that does not end in a line end, as typing over it or a paste does, which a note's
/// typing goes on from.
bool replacesWithText(const TextChange &change);

} // namespace zavo
