#include "app/Views/analysis/AnalysisPage.h"

#include "app/Views/analysis/AnalysisSide.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

AnalysisPage::AnalysisPage(const PageContext &context, Subject subject, const Analysis &analysis)
    : BottomTabbedPage(context)
    , m_subject(std::move(subject))
    , m_items(*this, m_subject, analysis)
    , m_activity(*this, m_subject)
    , m_graph(*this, m_subject)
{
    setTitle(m_subject.name);
}

QList<TabItemPage *> AnalysisPage::sharedTabs()
{
    return {&m_items, &m_activity, &m_graph};
}

void AnalysisPage::refreshTabs(Refresh refresh)
{
    m_activity.UpdateGroupings(refresh == Refresh::Full);
    if (refresh == Refresh::Full)
        m_graph.UpdateGraph();
    else
        m_items.UpdateZAVOS();
}

void AnalysisPage::OnAppearing()
{
    if (m_subject.side == Side::Customer) {
        session().CurrentCustName = m_subject.name;
        session().CurrentCustID = m_subject.id;
        session().CurrentCustIsProspect = m_subject.isProspect;
    } else {
        session().CurrentProdName = m_subject.name;
        session().CurrentProdID = m_subject.id;
    }
    refreshTabs(std::exchange(m_items.RefreshAfterNote, true) ? Refresh::Full : Refresh::ItemsOnly);
}

void AnalysisPage::markHiddenItems(ToolbarItem &item)
{
    item.setLook(showHiddenLook("open_eye"));
    ShowAllItems = false;
}

void AnalysisPage::toggleHiddenItems(ToolbarItem &item)
{
    item.setLook(showHiddenLook());
    ShowAllItems = !ShowAllItems;
    if (ShowAllItems)
        runSave(showHiddenItems());
}

QCoro::Task<> AnalysisPage::showHiddenItems()
{
    // The reload tells whether it worked.
    co_await manager().ShowAllZAVOItems(m_subject.id);
    m_items.UpdateZAVOS();
}

QCoro::Task<> AnalysisPage::addToFavourites()
{
    const auto added = co_await (manager().*AnalysisSide::of(m_subject.side).addFavourite)(m_subject.id);
    if (added.value == "OK")
        co_await dialogs().alert(m_subject.name, Lang::Added_as_Favourite(), Lang::OK());
}

ToolbarItem::Look AnalysisPage::showHiddenLook(const QString &icon)
{
    return {.icon = icon, .description = "Show hidden items"};
}

ToolbarItem::Look AnalysisPage::favouriteLook() const
{
    return {.icon = platform().image("favorite", "favorites"), .description = "Add to favorites"};
}

} // namespace zavo
