#pragma once

#include "app/Views/analysis/FigureTab.h"
#include "app/models/SalesChartModel.h"
#include "app/shell/Newest.h"

namespace zavo {

/// This year's sales beside last year's.
class GraphTab : public zavo::FigureTab
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphTabModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(zavo::SalesChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    GraphTab(PagePart &owner, const Subject &subject);

    void UpdateGraph() { run(load()); }

    Q_INVOKABLE void GraphValTapped() { run(pick(values(), &UserOPTIONS::Option8)); }

private:
    SalesChartModel *chart() { return &m_chart; }
    /// The message that takes the place of the chart and its choice, if one does.
    QString emptyText() const { return subject().isProspect ? "No Activity to Graph" : ""; }

    void reload() override { UpdateGraph(); }
    QCoro::Task<> load();

    Newest m_loads;
    SalesChartModel m_chart;
};

} // namespace zavo
