#pragma once

#include "app/Views/main/Catalogue.h"
#include "app/models/NameSearchModel.h"
#include "app/shell/Busy.h"
#include "app/shell/Newest.h"
#include "app/shell/Page.h"

namespace zavo {

/// The CustListView and the ProdListView: a ranked list or the favourites, as the opener has read them.
class RankedListPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RankedListPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(bool isCustomers READ isCustomers CONSTANT)
    Q_PROPERTY(zavo::NameSearchModel *names READ names CONSTANT)
    Q_PROPERTY(zavo::Busy *opening READ opening CONSTANT)

public:
    RankedListPage(const PageContext &context, Side side, const RankedList &list, const QList<CustList> &rows);

    Q_INVOKABLE void Handle_ItemTapped(int row) { run(open(m_rows[row])); }
    /// Only the favourites have an action on their rows.
    Q_INVOKABLE void showRowMenu(int row);

private:
    bool isCustomers() const { return m_catalogue.side == Side::Customer; }
    NameSearchModel *names() { return &m_names; }
    Busy *opening() { return &m_opening; }

    void setRows(const QList<CustList> &rows);
    QCoro::Task<> open(CustList item);
    QCoro::Task<> offerDelete(QString id);
    QCoro::Task<> OnDelete(QString id);
    QCoro::Task<> reloadFavourites();

    const Catalogue &m_catalogue;
    bool m_isFavourites;
    QList<CustList> m_rows;
    NameSearchModel m_names;
    Busy m_opening;
    Newest m_loads;
};

} // namespace zavo
