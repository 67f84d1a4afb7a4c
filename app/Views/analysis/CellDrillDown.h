#pragma once

#include "app/models/DataGridModel.h"
#include "app/shell/Page.h"
#include "app/shell/Side.h"
#include "service/records/Activity.h"

namespace zavo {

/// The sales lines behind one cell of a customer's activity grid. The opener gives it the lines and the title.
class CellDrillDown : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CellDrillDownModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(zavo::DataGridModel *grid READ grid CONSTANT)

public:
    explicit CellDrillDown(const PageContext &context, Side side = Side::Customer);

    void OnAppearing() override;

    QList<Transaction> CellTrans;

private:
    DataGridModel *grid() { return &m_model; }

    Side m_side;
    DataGridModel m_model;
};

/// The same for a product's grid.
class ProdCellDrillDown : public CellDrillDown
{
public:
    explicit ProdCellDrillDown(const PageContext &context)
        : CellDrillDown(context, Side::Product)
    {
    }
};

} // namespace zavo
