/*
 * Holds a page's title, toolbar and markup address, and answers questions about its place by
 * asking Navigation.
 */
#include "app/shell/Page.h"

#include "app/models/RowText.h"
#include "app/shell/Markup.h"
#include "app/shell/Navigation.h"

namespace zavo {

// The base receives *this before the page is constructed, so it may only store the reference.
Page::Page(const PageContext &context, const QString &markup)
    : PagePart(context, *this)
    , m_markup(markupUrl(markup))
{
}

void Page::setTitle(const QString &whole)
{
    // A caption, where a name from outside may stand.
    const QString title = rowText(whole);
    // Compares the text after rowText(), so a change that it removes sends no signal.
    if (std::exchange(m_title, title) != title)
        emit titleChanged();
}

bool Page::isInFront() const
{
    return navigation().top() == this;
}

bool Page::isOnStack() const
{
    return navigation().contains(this);
}

QCoro::Task<bool> Page::mayLeave()
{
    co_return true;
}

void Page::setToolbarItems(const QList<ToolbarItem *> &items)
{
    m_toolbarItems = {items.begin(), items.end()};
    emit toolbarItemsChanged();
}

} // namespace zavo
