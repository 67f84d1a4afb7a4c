/*
 * Runs the tab that lists a subject's analysis items. A tap opens or closes a group, or pushes the
 * actions list for an item; the selection menu goes to ItemMenu. Reloading replaces the whole list
 * and the hidden count. Before the user leaves to act on an item, a flag is cleared so that the
 * page's next appearance can tell where they were.
 */
#include "app/Views/analysis/ItemsTab.h"

#include "app/Views/analysis/ActionListView.h"
#include "app/Views/analysis/AnalysisSide.h"
#include "app/Views/analysis/ItemActions.h"
#include "app/Views/analysis/ItemClass.h"
#include "app/shell/Navigation.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

ItemsTab::ItemsTab(PagePart &owner, Subject subject, const Analysis &analysis)
    : TabItemPage(owner, {.name = "ShowZAVO",
                          .buttonName = "ShowZAVOTab",
                          .markup = "Views/analysis/ItemsTab",
                          .Title = "ZAVO",
                          .NormalTabImage = "zavo",
                          .SelectedTabImage = "zavo_filled"})
    , m_subject(std::move(subject))
    , m_hiddenCount(analysis.hiddenCount)
    , m_list(m_subject.side, platform())
    , m_menu(owner, m_subject, m_list)
{
    // The first items come with the page, so nothing is read from the server here.
    m_list.UpdateZAVOList(analysis.items);
    connect(&m_menu, &ItemMenu::openingEditor, this, &ItemsTab::leavingToActOnAnItem);
    // Hiding an item announces hidden items at once, without waiting for a reload to count them.
    connect(&m_menu, &ItemMenu::itemHidden, this, &ItemsTab::hiddenItemsFound);
}

void ItemsTab::ZAVOgrid_CellTapped(int row)
{
    setHasSelection(true);
    const ZAVOStrings &item = m_list.itemAt(row);
    if (isGroupHeader(item))
        m_list.toggleGroup(item.Opptype);
    else
        run(openActions(item));
}

void ItemsTab::Grid_CreatingSelectionMenu(int row)
{
    setHasSelection(true);
    run(m_menu.show(m_list.itemAt(row)));
}

bool ItemsTab::showsEmptyList() const
{
    return AnalysisSide::of(m_subject.side).showsEmptyItemList;
}

QString ItemsTab::gridName() const
{
    return AnalysisSide::of(m_subject.side).itemsGridName;
}

void ItemsTab::setHasSelection(bool hasSelection)
{
    if (std::exchange(m_hasSelection, hasSelection) != hasSelection)
        emit hasSelectionChanged();
}

QCoro::Task<> ItemsTab::openActions(ZAVOStrings item)
{
    // A product's item may name no customer; the actions list then opens without contacts.
    const QString customer = isProduct() ? item.CRelated : m_subject.id;
    Outcome<QList<QuickContact>> contacts;
    if (!customer.isEmpty())
        contacts = co_await manager().GetCustomerContactAsyc(customer);
    if (!page().isInFront())
        co_return;

    // Comes before the push, so the flag is set by the time the page can appear again.
    leavingToActOnAnItem();
    navigation().push(
        std::make_shared<ActionListView>(pageContext(), m_subject, item, actionsFor(m_subject, item, contacts.value)));
}

QCoro::Task<> ItemsTab::reload()
{
    // Taken before the first wait and checked after each one: if two reloads overlap, the earlier
    // gives up and the later fills the list.
    const auto ticket = m_loads.start();
    co_await savesFinished();
    if (ticket.isStale())
        co_return;
    const auto read = co_await readItems(manager(), m_subject);
    if (ticket.isStale())
        co_return;

    // The rows are about to be replaced, so a selection made among the old ones no longer applies.
    setHasSelection(false);
    m_list.UpdateZAVOList(read.value.items);
    // Set before the signal, so that a listener calling hasHiddenItems() gets the new answer.
    m_hiddenCount = read.value.hiddenCount;
    if (hasHiddenItems())
        emit hiddenItemsFound();
}

} // namespace zavo
