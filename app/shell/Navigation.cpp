/*
 * Keeps the page stack and tells pages when they join, show, hide and leave. Each change builds a
 * new list and passes it to setPages(), which works out what was added or removed and calls the
 * pages' hooks in a fixed order. The user's way back first asks the page through leave(), while
 * the direct calls do not ask.
 */
#include "app/shell/Navigation.h"

#include "app/shell/Handlers.h"
#include "app/shell/ReleaseLater.h"

#include <algorithm>

namespace zavo {

Navigation::Navigation(Handlers &handlers)
    : m_handlers(handlers)
{
}

bool Navigation::contains(const Page *page) const
{
    return find(page) != m_pages.end();
}

void Navigation::push(std::shared_ptr<Page> page)
{
    Pages pages = m_pages;
    pages.push_back(std::move(page));
    setPages(std::move(pages));
}

void Navigation::setRoot(std::shared_ptr<Page> page)
{
    setPages({std::move(page)});
}

void Navigation::close(const Page *page)
{
    // The last remaining page cannot be closed, so the stack does not become empty this way.
    if (m_pages.size() < 2 || !contains(page))
        return;
    Pages pages = m_pages;
    pages.erase(pages.begin() + (find(page) - m_pages.begin()));
    setPages(std::move(pages));
}

void Navigation::replace(const Page *page, std::shared_ptr<Page> successor)
{
    if (!contains(page))
        return;
    // With A, B, C on the stack, replacing B by D leaves A, D.
    Pages pages(m_pages.cbegin(), find(page));
    pages.push_back(std::move(successor));
    setPages(std::move(pages));
}

void Navigation::popToRoot(const Page *from)
{
    if (contains(from))
        setPages({m_pages.front()});
}

void Navigation::goBack()
{
    if (!canGoBack()) {
        if (top())
            top()->OnBackButtonPressed();
        return;
    }
    const auto page = m_pages.back();
    // Watched as a save, so that waiting for saves also covers a page that is still deciding.
    m_handlers.watch(leave(page.get()), page, Handlers::Kind::Save);
}

QCoro::Task<bool> Navigation::mayLeaveAll()
{
    // The copy keeps the pages alive across the awaits. Those that left the stack meanwhile are
    // not asked.
    const Pages pages(m_pages.rbegin(), m_pages.rend());
    for (const auto &page : pages) {
        if (contains(page.get()) && !co_await page->mayQuit())
            co_return false;
    }
    co_return true;
}

void Navigation::shutDown()
{
    setPages({});
    // Set last, because setPages() ignores every call once it is true.
    m_shutDown = true;
}

Navigation::Pages::const_iterator Navigation::find(const Page *page) const
{
    return std::find_if(m_pages.begin(), m_pages.end(), [page](const auto &held) { return held.get() == page; });
}

// Each step that it calls on a page may navigate in turn, so it looks at the stack afresh after each.
void Navigation::setPages(Pages pages)
{
    if (m_shutDown)
        return;
    // Must be found out before the exchange, while m_pages is still the old stack.
    const bool topIsNew = !pages.empty() && !contains(pages.back().get());
    const auto removed = std::make_shared<Pages>(std::exchange(m_pages, std::move(pages)));
    std::erase_if(*removed, [this](const auto &page) { return contains(page.get()); });
    releaseLater(this, removed);

    Page *const newTop = top();
    // Cleared before the call, so that a nested navigation does not tell the page twice.
    if (m_appeared && m_appeared != newTop)
        std::exchange(m_appeared, nullptr)->OnDisappearing();
    for (const auto &page : *removed)
        page->OnRemoved();
    if (topIsNew)
        newTop->OnCreated();
    emit pagesChanged();
    if (!m_appeared && top()) {
        m_appeared = top();
        m_appeared->OnAppearing();
    }
}

QCoro::Task<> Navigation::leave(Page *page)
{
    // A second back while the page is still deciding gets an empty hold and does nothing.
    const auto hold = m_leaving.tryHold();
    if (hold && co_await page->mayLeave())
        close(page);
}

} // namespace zavo
