/*
 * Describes browsing customers and browsing products as two constant tables of texts, list codes
 * and member pointers. Code that holds a Catalogue applies these pointers to the session and the
 * item manager, so the same calls serve both sides. Opening a row is the one step here that still
 * branches by side.
 */
#include "app/Views/main/Catalogue.h"

#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

const Catalogue &Catalogue::of(Side side)
{
    // Both tables are built on the first call and live until the program ends, so a caller may
    // keep the reference, as NameTab does. Titles are stored as functions, so building a table
    // fixes no language.
    static const Catalogue customers{
        .side = Side::Customer,
        .rankedLists = {{CustListCode::TopOpportunities, Lang::TopCustOpportunities},
                        {CustListCode::TopThisWeek, Lang::TopCustsWeek},
                        {CustListCode::TopThisMonth, Lang::TopCustsMonth},
                        {CustListCode::TopThisYear, Lang::TopCustsYear}},
        .favourites = {CustListCode::Favourites, Lang::Favourites},
        .searchText = &Session::CurrentCustFilter,
        .reloadFlag = &Session::UpdateCustList,
        .readNames = &ZavoItemManager::GetCustNames,
        .readList = &ZavoItemManager::GetTasksAsync,
        .removeFavourite = &ZavoItemManager::DelCustFav,
    };
    // The order of rankedLists matters: NameTab offers the titles in this order and uses the
    // picked index on the same list.
    static const Catalogue products{
        .side = Side::Product,
        .rankedLists = {{ProdListCode::TopOpportunities, Lang::TopProductOpportunities},
                        {ProdListCode::TrendingThisWeek, Lang::ProductTrendingWeek},
                        {ProdListCode::TrendingThisMonth, Lang::ProductTrendingMonth},
                        {ProdListCode::TopThisWeek, Lang::TopProductsWeek},
                        {ProdListCode::TopThisMonth, Lang::TopProductsMonth},
                        {ProdListCode::TopThisYear, Lang::TopProductsYear}},
        .favourites = {ProdListCode::Favourites, Lang::Favourites},
        .searchText = &Session::CurrentProdFilter,
        .reloadFlag = &Session::UpdateProdList,
        .readNames = &ZavoItemManager::GetProdNames,
        .readList = &ZavoItemManager::GetProdsAsync,
        .removeFavourite = &ZavoItemManager::DelProdFav,
    };
    return side == Side::Customer ? customers : products;
}

QCoro::Task<> Catalogue::open(Routes &routes, const CustList &row) const
{
    // The comparison behind the prospect flag is exact: "#0000CC" gives true, "#0000cc" gives
    // false.
    return side == Side::Customer ? routes.openCustomer(row.Cid, row.Cname, isProspectColour(row.BGColor))
                                  : routes.openProduct(row.Cid, row.Cname);
}

} // namespace zavo
