#include "app/Views/analysis/AnalysisSide.h"

namespace zavo {

const AnalysisSide &AnalysisSide::of(Side side)
{
    static const AnalysisSide customer{
        .readItems = &Manager::GetZAVOAsync,
        .addFavourite = &Manager::AddCustFav,
        .readGroupings = &Manager::GetTasksAsync,
        .readGrid = {{6, &Manager::GetZAVOGridSix}, {12, &Manager::GetZAVOGrid12}, {24, &Manager::GetZAVOGrid24}},
        .readGraph = &Manager::GetZAVOGraph,
        .readCell = &Manager::GetCellDDAsync,
        .headers = customerHeaders,
        .nameDisplay = &UserOPTIONS::Option2,
        .trimsLoneCode = true,
        .nameField = "ProdName",
        .drillDownNameCaption = "prodname",
        .itemsGridName = "ZAVOgrid",
        .showsEmptyItemList = false,
        .firstItemName = "ShowHidden",
        .hasFavouriteItem = true,
        .offersProspectDeletion = true,
        .hasContactsAndProfile = true,
    };
    static const AnalysisSide product{
        .readItems = &Manager::GetProdZAVOAsync,
        .addFavourite = &Manager::AddProdFav,
        .readGroupings = &Manager::GetProdsAsync,
        .readGrid = {{6, &Manager::GetProdGridSix},
                     {12, &Manager::GetProdGrid12Async},
                     {24, &Manager::GetProdGrid24Async}},
        .readGraph = &Manager::GetProdZAVOGraph,
        .readCell = &Manager::GetProdCellDDAsync,
        .headers = productHeaders,
        .nameDisplay = &UserOPTIONS::Option9,
        .trimsLoneCode = false,
        .nameField = "CustName",
        .drillDownNameCaption = "custname",
        .itemsGridName = "ProdZAVOgrid",
        .showsEmptyItemList = true,
        .firstItemName = "ShowFavourites",
        .hasFavouriteItem = false,
        .offersProspectDeletion = false,
        .hasContactsAndProfile = false,
    };
    return side == Side::Customer ? customer : product;
}

} // namespace zavo
