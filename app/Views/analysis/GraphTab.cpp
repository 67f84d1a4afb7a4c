/*
 * Loads the monthly sales of a customer or product into the chart, in the figure that Option8
 * selects. A new choice is stored by the base class, which then calls reload() and so load()
 * again.
 */
#include "app/Views/analysis/GraphTab.h"

#include "app/Views/analysis/AnalysisSide.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

GraphTab::GraphTab(PagePart &owner, const Subject &subject)
    : FigureTab(owner, subject,
                {subject.side == Side::Customer ? "ShowGraph" : "ProdShowGraph",
                 subject.side == Side::Customer ? "ShowGraphTab" : "ProdShowGraphTab", "Views/analysis/GraphTab",
                 Lang::Graph(), "analytics", "analytics_filled"})
{
}

QCoro::Task<> GraphTab::load()
{
    const int value = position(&UserOPTIONS::Option8);
    if (value >= values().size()) {
        // The customer page takes a position past the end as a choice of the last value.
        if (isCustomer())
            runSave(store(&UserOPTIONS::Option8, int(values().size()) - 1));
        co_return;
    }
    showValue(value);

    // A later load makes this ticket stale, so a slow answer cannot replace the chart of a newer
    // choice.
    const auto ticket = m_loads.start();
    const auto hold = loading()->hold();
    const auto months = co_await (manager().*AnalysisSide::of(subject().side).readGraph)(subject().id, value);
    // Uses the value that was requested, not the option as it stands now, so figures and format
    // belong together.
    if (!ticket.isStale())
        m_chart.setMonths(months.value, GetGridFormat(value));
}

} // namespace zavo
