/*
 * Shows a customer or product list from rows that the opener passes in, so building the page reads
 * nothing. The catalogue for its side supplies the manager's calls as member pointers, which lets
 * one class serve both sides. Deleting a favourite runs through offerDelete, OnDelete and
 * reloadFavourites, and ends in setRows again.
 */
#include "app/Views/main/RankedListPage.h"

#include "app/shell/Dialogs.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

RankedListPage::RankedListPage(const PageContext &context, Side side, const RankedList &list,
                               const QList<CustList> &rows)
    : Page(context, "Views/main/RankedListPage")
    , m_catalogue(Catalogue::of(side))
    , m_isFavourites(list.code == m_catalogue.favourites.code)
{
    useSessionLanguage();
    setTitle(list.title());
    setRows(rows);
}

void RankedListPage::showRowMenu(int row)
{
    if (m_isFavourites)
        run(offerDelete(m_rows[row].Cid));
}

void RankedListPage::setRows(const QList<CustList> &rows)
{
    QList<ListedName> listed;
    for (const CustList &row : rows)
        listed.append({.text = row.Cname, .dotColour = row.BGColor, .textColour = row.TxtColor});
    // Replaced together with the names, because the row handlers index m_rows.
    m_rows = rows;
    m_names.setNames(listed);
}

QCoro::Task<> RankedListPage::open(CustList item)
{
    // A tap while an earlier one is still opening gets no hold and is dropped.
    if (const auto hold = m_opening.tryHold())
        co_await m_catalogue.open(routes(), item);
}

QCoro::Task<> RankedListPage::offerDelete(QString id)
{
    if (co_await dialogs().offerDelete())
        runSave(OnDelete(id));
}

/// The list that is read afterwards tells whether it worked.
QCoro::Task<> RankedListPage::OnDelete(QString id)
{
    co_await (manager().*m_catalogue.removeFavourite)(id);
    run(reloadFavourites());
}

QCoro::Task<> RankedListPage::reloadFavourites()
{
    const auto ticket = m_loads.start();
    const auto rows = co_await (manager().*m_catalogue.readList)(m_catalogue.favourites.code);
    // After two quick deletions, only the newer reload may fill the page.
    if (!ticket.isStale())
        setRows(rows.value);
}

} // namespace zavo
