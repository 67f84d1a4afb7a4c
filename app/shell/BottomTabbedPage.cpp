/*
 * Numbers the tabs, and on a switch moves the selected mark and the toolbar to the new tab before
 * announcing the one left.
 */
#include "app/shell/BottomTabbedPage.h"

namespace zavo {

BottomTabbedPage::BottomTabbedPage(const PageContext &context)
    : Page(context, "shell/BottomTabbedPage")
{
}

void BottomTabbedPage::setTabs(const QList<TabItemPage *> &tabs)
{
    m_tabs = tabs;
    for (int index = 0; index < tabs.size(); ++index)
        tabs[index]->Index = index;
    // Needs at least one tab. From the constructor the signal carries null, as no tab was in front
    // before.
    setCurrentPage(tabs.first());
}

void BottomTabbedPage::setCurrentPage(TabItemPage *tab)
{
    if (tab == m_currentPage)
        return;
    TabItemPage *const previous = std::exchange(m_currentPage, tab);
    if (previous)
        previous->context.setSelected(false);
    tab->context.setSelected(true);
    setToolbarItems(tab->ToolbarItems);
    emit CurrentPageChanged(previous);
}

} // namespace zavo
