#include "app/controls/TextHistory.h"

namespace zavo {

/// A character or two, as a key types them.
static bool isTyped(const TextChange &change)
{
    return change.removed.isEmpty() && !change.inserted.isEmpty() && change.inserted.size() <= 2
           && !change.inserted.contains(u'\n');
}

void TextHistory::record(const TextChange &change)
{
    m_undone.clear();
    const bool typed = isTyped(change);
    if (typed && m_lastWasTyped && !m_done.empty()
        && change.at == m_done.back().at + m_done.back().inserted.size())
        m_done.back().inserted += change.inserted;
    else
        m_done.push_back(change);
    m_lastWasTyped = typed;
}

std::optional<TextChange> TextHistory::undo()
{
    if (m_done.empty())
        return std::nullopt;
    m_lastWasTyped = false;
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    return m_undone.back();
}

std::optional<TextChange> TextHistory::redo()
{
    if (m_undone.empty())
        return std::nullopt;
    m_lastWasTyped = false;
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    return m_done.back();
}

void TextHistory::clear()
{
    m_done.clear();
    m_undone.clear();
    m_lastWasTyped = false;
}

TextChange reversed(const TextChange &change)
{
    return {change.at, change.inserted, change.removed};
}

} // namespace zavo
