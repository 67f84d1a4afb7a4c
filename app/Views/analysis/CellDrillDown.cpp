#include "app/Views/analysis/CellDrillDown.h"

#include "app/Views/analysis/AnalysisSide.h"
#include "service/Resources/Lang.h"

namespace zavo {

CellDrillDown::CellDrillDown(const PageContext &context, Side side)
    : Page(context, "Views/analysis/CellDrillDown")
    , m_side(side)
{
}

void CellDrillDown::OnAppearing()
{
    const AnalysisSide &side = AnalysisSide::of(m_side);
    const auto of = [this](auto field) { return [lines = CellTrans, field](int row) { return lines[row].*field; }; };
    const QLocale region = regionOr(Lang::uiCulture());
    const NumberFormat money("C2", region);
    const QColor blue(0x7A, 0xA9, 0xF7);
    const QColor yellow(0xF2, 0xF0, 0xB0);

    QList<DataGridColumn> columns{
        {.caption = "trandate", .text = of(&Transaction::trandate), .background = blue, .deviceWidth = 100},
        {.caption = side.drillDownNameCaption, .text = of(&Transaction::name), .deviceWidth = 200},
        {.caption = "smanid", .text = of(&Transaction::smanid), .deviceWidth = 100},
        {.caption = "salevalue", .amount = of(&Transaction::salevalue), .format = money, .background = yellow},
        {.caption = "salemargin", .amount = of(&Transaction::salemargin), .format = money, .background = yellow},
        {.caption = "saleunits", .amount = of(&Transaction::saleunits), .format = NumberFormat("N2", region)},
        {.caption = "saleperunit", .amount = of(&Transaction::saleperunit), .format = money, .background = yellow},
        {.caption = "margpercent", .amount = of(&Transaction::margpercent), .format = NumberFormat("P2", region)},
    };
    if (!CellTrans.isEmpty()) {
        const QStringList &headers = session().*side.headers.drillDownHeaders;
        for (int column = 0; column < columns.size(); ++column)
            columns[column].caption = headers.value(column, columns[column].caption);
    }
    m_model.setContent(std::move(columns), int(CellTrans.size()));
}

} // namespace zavo
