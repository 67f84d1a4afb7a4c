#include "app/Views/analysis/ActivityTab.h"

#include "app/Views/analysis/AnalysisSide.h"
#include "app/Views/analysis/CellDrillDown.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {
namespace {

int monthsShown(const QString &option)
{
    return option.startsWith(u'1') ? 12 : option.startsWith(u'2') ? 24 : 6;
}

QString displayedName(const GridRow &row, const QString &display, const AnalysisSide &side)
{
    if (display == u"Name||Code")
        return row.Name.trimmed() + "||" + row.CID.trimmed();
    if (display == u"Code||Name")
        return row.CID.trimmed() + "||" + row.Name.trimmed();
    // A row without a code reports a failure, and would otherwise be blank.
    if (display == u"Code" && !row.CID.isEmpty())
        return side.trimsLoneCode ? row.CID.trimmed() : row.CID;
    return row.Name;
}

} // namespace

ActivityTab::ActivityTab(PagePart &owner, const Subject &subject)
    : FigureTab(owner, subject,
                {subject.side == Side::Customer ? "ShowGrid" : "ProdShowGrid",
                 subject.side == Side::Customer ? "ShowGridTab" : "ProdShowGridTab", "Views/analysis/ActivityTab",
                 Lang::Activity(), "invoice", "invoice_filled"})
{
}

void ActivityTab::GroupByTapped()
{
    run(chooseGrouping());
}

QString ActivityTab::emptyText() const
{
    if (!m_isEmpty && !subject().isProspect)
        return {};
    return isCustomer() ? "No Activity to Show" : Lang::NoActivity();
}

QCoro::Task<> ActivityTab::updateGroupings(bool thenGrid)
{
    co_await readGroupings();
    if (thenGrid)
        UpdateGrid();
}

QCoro::Task<std::optional<Failure>> ActivityTab::readGroupings()
{
    if (!ProdGroup.isEmpty())
        co_return std::nullopt;
    const auto hold = loading()->hold();
    const auto groupings = co_await (manager().*AnalysisSide::of(subject().side).readGroupings)(GroupListCode);
    // A failure's row is no grouping. An overlapping read may have been quicker.
    if (!groupings.failure && ProdGroup.isEmpty())
        ProdGroup = groupings.value;
    co_return groupings.failure;
}

QCoro::Task<> ActivityTab::chooseGrouping()
{
    if (const auto failure = co_await readGroupings())
        co_return co_await dialogs().reportFailure(*failure);
    QStringList names;
    for (const CustList &grouping : ProdGroup)
        names.append(grouping.Cname);
    co_await pick(names, &UserOPTIONS::Option7);
}

QCoro::Task<> ActivityTab::load()
{
    const auto within = [](int position, qsizetype count) { return position < count ? position : 0; };
    const int value = within(position(&UserOPTIONS::Option6), values().size());
    const int grouping = within(position(&UserOPTIONS::Option7), ProdGroup.size());
    const CustList entry = ProdGroup.value(grouping, {.Cname = "None"});
    showValue(value);
    m_chosenGrouping = entry.Cname;
    emit chosenGroupingChanged();

    const AnalysisSide &side = AnalysisSide::of(subject().side);
    const int months = monthsShown(options().Option5);
    const auto ticket = m_loads.start();
    auto hold = loading()->hold();
    auto reply = co_await (manager().*side.readGrid[months])(subject().id, value, grouping);
    if (ticket.isStale())
        co_return;

    m_shown = std::move(reply.value);
    m_shownGroupingId = entry.Cid.toInt();
    if (reply.failure) {
        m_shown.idHeaders = session().*side.headers.idHeaders;
        m_shown.textHeaders = session().*side.headers.textHeaders;
    }
    SetDataToActivityGrid(months, GetGridFormat(value), grouping != 0);
    SetActivityGridAsInvisible(m_shown.rows.isEmpty());
}

void ActivityTab::SetDataToActivityGrid(int months, const NumberFormat &format, bool isGrouped)
{
    const AnalysisSide &side = AnalysisSide::of(subject().side);
    const QList<GridRow> &rows = m_shown.rows;
    const QString display = isGrouped ? QString() : options().*side.nameDisplay;

    QList<DataGridColumn> columns{{
        .caption = m_shown.textHeaders.value(1, side.nameField),
        .text = [rows, display, &side](int row) { return displayedName(rows[row], display, side); },
        .background = QColor(0xFF, 0xBF, 0x8F),
    }};
    for (int month = 0; month < months; ++month) {
        const QString field = QString("Period%1").arg(month + 1, months == 6 ? 1 : 2, 10, QChar(u'0'));
        columns.append({
            .caption = m_shown.textHeaders.value(m_shown.firstPeriodColumn + month, field),
            .amount = [rows, month](int row) { return rows[row].Periods[month]; },
            .format = format,
        });
    }
    m_model.setContent(std::move(columns), int(rows.size()));
}

void ActivityTab::SetActivityGridAsInvisible(bool invisible)
{
    m_isEmpty = invisible;
    emit emptyTextChanged();
}

QCoro::Task<> ActivityTab::openCell(int row, int column)
{
    const auto once = m_opening.tryHold();
    if (!once)
        co_return;
    const auto hold = loading()->hold();
    const QString code = m_shown.rows.at(row).CID;
    const QString name = m_model.cells(row).first();

    if (column == 0) {
        // A group has no page.
        if (m_shownGroupingId != 0)
            co_return;
        auto opening = isCustomer() ? routes().openProduct(code, name) : routes().openCustomer(code, name);
        co_return co_await opening;
    }

    const int header = m_shown.firstPeriodColumn + column - 1;
    if (header >= m_shown.idHeaders.size())
        co_return;
    const QString title = name + " for " + m_model.columns()[column].caption;
    const auto lines = co_await (manager().*AnalysisSide::of(subject().side).readCell)(
        subject().id, code, m_shown.idHeaders.at(header), m_shownGroupingId);
    if (!page().isInFront())
        co_return;

    const auto drillDown = isCustomer() ? std::make_shared<CellDrillDown>(pageContext())
                                        : std::make_shared<ProdCellDrillDown>(pageContext());
    drillDown->CellTrans = lines.value.rows;
    drillDown->setTitle(title);
    navigation().push(drillDown);
}

} // namespace zavo
