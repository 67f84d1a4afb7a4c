#pragma once

#include "app/shell/Busy.h"
#include "app/shell/Page.h"

#include <memory>
#include <vector>

namespace zavo {

/// The stack of pages.
class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the application")
    Q_PROPERTY(zavo::Page *top READ top NOTIFY pagesChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pagesChanged)

public:
    using Pages = std::vector<std::shared_ptr<Page>>;

    explicit Navigation(Handlers &handlers);

    const Pages &pages() const { return m_pages; }
    Page *top() const { return m_pages.empty() ? nullptr : m_pages.back().get(); }
    bool contains(const Page *page) const;
    bool canGoBack() const { return m_pages.size() > 1 && top()->hasBackButton(); }

    void push(std::shared_ptr<Page> page);
    /// Starts a new stack.
    void setRoot(std::shared_ptr<Page> page);

    // A late handler may call these for a page that is gone; they then do nothing.

    void close(const Page *page);
    /// Drops the page and all above it, and pushes its successor.
    void replace(const Page *page, std::shared_ptr<Page> successor);
    void popToRoot(const Page *from);

    /// The user's back: closes the page in front if it agrees.
    Q_INVOKABLE void goBack();
    /// Asks every page, from the front, whether it may be left.
    QCoro::Task<bool> mayLeaveAll();
    /// Takes all pages off for good, as the program ends.
    void shutDown();

signals:
    void pagesChanged();

private:
    Pages::const_iterator find(const Page *page) const;
    void setPages(Pages pages);
    QCoro::Task<> leave(Page *page);

    Handlers &m_handlers;
    Pages m_pages;
    Page *m_appeared = nullptr;
    Busy m_leaving;
    bool m_shutDown = false;
};

} // namespace zavo
