#include "app/Views/analysis/ItemsTab.h"

#include "service/rest/ZavoItemManager.h"

namespace zavo {

Pending<Analysis> readItems(ZavoItemManager &manager, const Subject &subject)
{
    return subject.side == Side::Customer ? manager.GetZAVOAsync(subject.id) : manager.GetProdZAVOAsync(subject.id);
}

ItemsTab::ItemsTab(PagePart &owner, Subject subject, const Analysis &analysis)
    : TabItemPage(owner, {.name = "ShowZAVO",
                          .markup = "Views/analysis/ItemsTab",
                          .Title = "ZAVO",
                          .NormalTabImage = "zavo",
                          .SelectedTabImage = "zavo_filled"})
    , m_subject(std::move(subject))
    , m_hiddenCount(analysis.hiddenCount)
{
}

QCoro::Task<> ItemsTab::reload()
{
    const auto ticket = m_loads.start();
    co_await savesFinished();
    if (ticket.isStale())
        co_return;
    const auto read = co_await readItems(manager(), m_subject);
    if (ticket.isStale())
        co_return;

    m_hiddenCount = read.value.hiddenCount;
    if (hasHiddenItems())
        emit hiddenItemsFound();
}

} // namespace zavo
