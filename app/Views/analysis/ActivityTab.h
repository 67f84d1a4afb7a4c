#pragma once

#include "app/Views/analysis/FigureTab.h"
#include "app/models/DataGridModel.h"
#include "app/shell/Newest.h"
#include "service/records/Activity.h"
#include "service/records/Lists.h"
#include "service/transport/Failure.h"

#include <optional>

namespace zavo {

/// A customer's products, or a product's customers, month by month.
class ActivityTab : public zavo::FigureTab
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityTabModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(zavo::DataGridModel *grid READ grid CONSTANT)
    Q_PROPERTY(QString chosenGrouping MEMBER m_chosenGrouping NOTIFY chosenGroupingChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    ActivityTab(PagePart &owner, const Subject &subject);

    /// For each appearance of the page. Loads the groupings while there are none, and then the grid if asked to.
    void UpdateGroupings(bool thenGrid) { run(updateGroupings(thenGrid)); }
    void UpdateGrid() { run(load()); }

    Q_INVOKABLE void GridValueTapped() { run(pick(values(), &UserOPTIONS::Option6)); }
    Q_INVOKABLE void GroupByTapped();
    /// Column 0 holds the names.
    Q_INVOKABLE void ZAVOgrid_CellDTapped(int row, int column) { run(openCell(row, column)); }

signals:
    void chosenGroupingChanged();
    void emptyTextChanged();

private:
    DataGridModel *grid() { return &m_model; }
    /// The message that takes the place of the grid and its choices, if one does.
    QString emptyText() const;

    void reload() override { UpdateGrid(); }
    QCoro::Task<> updateGroupings(bool thenGrid);
    /// Only while there are none, so that a failed read is tried again.
    QCoro::Task<std::optional<Failure>> readGroupings();
    QCoro::Task<> chooseGrouping();
    QCoro::Task<> load();
    void SetDataToActivityGrid(int months, const NumberFormat &format, bool isGrouped);
    void SetActivityGridAsInvisible(bool invisible);
    QCoro::Task<> openCell(int row, int column);

    QList<CustList> ProdGroup;
    QString m_chosenGrouping = "None";
    bool m_isEmpty = false;
    Newest m_loads;
    Busy m_opening;

    // What is on screen, which the choices run ahead of during a load.
    Grid m_shown;
    int m_shownGroupingId = 0;
    DataGridModel m_model;
};

} // namespace zavo
