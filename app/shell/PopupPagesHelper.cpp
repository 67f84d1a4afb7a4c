/*
 * Keeps popups in a queue whose front is the current one. A popup leaves when its closed signal
 * reaches remove(), and currentChanged is emitted just when the front changes.
 */
#include "app/shell/PopupPagesHelper.h"

#include "app/shell/ReleaseLater.h"

namespace zavo {

void PopupPagesHelper::ShowPopupPage(std::shared_ptr<PopupPage> popup)
{
    // The raw pointer is deliberate: a shared one would let the popup's own connection keep it
    // alive.
    connect(popup.get(), &PopupPage::closed, this, [this, closed = popup.get()] { remove(closed); });
    m_queue.push_back(std::move(popup));
    if (m_queue.size() == 1)
        emit currentChanged();
}

void PopupPagesHelper::CloseCurrentPopup()
{
    if (const auto popup = current())
        popup->close();
}

void PopupPagesHelper::closeAll()
{
    // Closing resumes handlers, which may add to the queue.
    for (const auto &popup : std::deque(m_queue))
        popup->close();
}

void PopupPagesHelper::remove(const PopupPage *popup)
{
    const auto place =
        std::find_if(m_queue.begin(), m_queue.end(), [popup](const auto &p) { return p.get() == popup; });
    // Must be read before the erase, which invalidates the iterator.
    const bool wasCurrent = place == m_queue.begin();
    releaseLater(this, *place);
    m_queue.erase(place);
    if (wasCurrent)
        emit currentChanged();
}

} // namespace zavo
