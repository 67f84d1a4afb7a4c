/*
 * Files each change to a text as a step on a done list, merging runs of typing or erasing, and
 * moves steps between that list and an undone one for Undo and Redo. It never touches the text:
 * the caller applies the step it gets, through reversed for an Undo. The kind of the last change,
 * shared by all methods, decides whether the next one may merge.
 */
#include "app/controls/TextHistory.h"

namespace zavo {

bool isTyped(const TextChange &change)
{
    // Sizes count UTF-16 units, so two admit one character outside the basic plane. A line end is
    // not typing and so ends a run.
    return change.removed.isEmpty() && !change.inserted.isEmpty() && change.inserted.size() <= 2
           && !change.inserted.contains(u'\n');
}

/// A character or two, as Backspace or Delete takes them.
static bool isErased(const TextChange &change)
{
    return change.inserted.isEmpty() && !change.removed.isEmpty() && change.removed.size() <= 2;
}

bool replacesWithText(const TextChange &change)
{
    return !change.removed.isEmpty() && !change.inserted.isEmpty() && !change.inserted.endsWith(u'\n');
}

void TextHistory::record(const TextChange &change, qsizetype cursor, qsizetype anchor, bool pasted)
{
    m_undone.clear();
    // A short paste into no selection falls through to Other, which never merges.
    const Kind kind = isTyped(change) && !pasted ? Kind::Typed
                      : isErased(change)         ? Kind::Erased
                      : replacesWithText(change) ? Kind::Replaced
                                                 : Kind::Other;
    const bool joins =
        kind == m_lastKind
        || (kind == Kind::Typed && m_lastKind == Kind::Replaced && m_typing == Typing::JoinsReplacements);
    TextChange *last = m_done.empty() || !joins ? nullptr : &m_done.back().change;
    if (last && kind == Kind::Typed && change.at == last->at + last->inserted.size()) {
        last->inserted += change.inserted;
    } else if (last && kind == Kind::Erased && change.at + change.removed.size() == last->at) {
        // Backspace, held.
        last->at = change.at;
        // With "c" erased at 2, erasing "b" at 1 meets it, since 1 + 1 = 2: the step becomes "bc"
        // removed at 1.
        last->removed.prepend(change.removed);
    } else if (last && kind == Kind::Erased && change.at == last->at) {
        // Delete, held.
        last->removed += change.removed;
    } else {
        m_done.push_back({change, cursor, anchor});
    }
    m_lastKind = kind;
}

void TextHistory::takeOn(const std::vector<Step> &done, std::vector<Step> undone)
{
    clear();
    for (const Step &step : done)
        record(step.change, step.cursor, step.anchor);
    // Must follow the loop, as record empties the undone list.
    m_undone = std::move(undone);
    m_lastKind = Kind::None;
}

bool TextHistory::takesTypingOnAt(qsizetype place) const
{
    const bool joins =
        m_lastKind == Kind::Typed || (m_lastKind == Kind::Replaced && m_typing == Typing::JoinsReplacements);
    return joins && !m_done.empty() && place == m_done.back().change.at + m_done.back().change.inserted.size();
}

void TextHistory::takeTypingOn(const QString &typed)
{
    // Call only after takesTypingOnAt has agreed, since back() needs a step to exist.
    m_undone.clear();
    m_done.back().change.inserted += typed;
    m_lastKind = Kind::Typed;
}

/// Moves the last change of one list to the other, and gives it.
template<typename Step>
static std::optional<Step> moveLast(std::vector<Step> &from, std::vector<Step> &to)
{
    if (from.empty())
        return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
}

std::optional<TextHistory::Step> TextHistory::undo()
{
    // Otherwise typing after an Undo could merge into an older step.
    m_lastKind = Kind::None;
    return moveLast(m_done, m_undone);
}

std::optional<TextHistory::Step> TextHistory::redo()
{
    m_lastKind = Kind::None;
    return moveLast(m_undone, m_done);
}

void TextHistory::clear()
{
    m_done.clear();
    m_undone.clear();
    m_lastKind = Kind::None;
}

TextChange reversed(const TextChange &change)
{
    return {change.at, change.inserted, change.removed};
}

} // namespace zavo
