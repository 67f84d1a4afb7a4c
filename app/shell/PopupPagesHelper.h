#pragma once

#include "app/shell/PopupPage.h"

#include <deque>
#include <memory>

namespace zavo {

/// The popups over the pages. They take turns, so that no alert covers another and none is lost.
class PopupPagesHelper : public QObject
{
    Q_OBJECT

public:
    void ShowPopupPage(std::shared_ptr<PopupPage> popup);
    void CloseCurrentPopup();
    /// Closes the current popup and those that wait their turn.
    void closeAll();

    std::shared_ptr<PopupPage> current() const { return m_queue.empty() ? nullptr : m_queue.front(); }

signals:
    void currentChanged();

private:
    void remove(const PopupPage *popup);

    std::deque<std::shared_ptr<PopupPage>> m_queue;
};

} // namespace zavo
