#pragma once

#include "app/Views/analysis/Subject.h"
#include "service/records/UserOPTIONS.h"
#include "service/rest/ZavoItemManager.h"
#include "service/session/SessionHeaders.h"

#include <QMap>

namespace zavo {

/// All in which the customer page differs from the product page.
struct AnalysisSide
{
    using Manager = ZavoItemManager;

    static const AnalysisSide &of(Side side);

    // The operations
    decltype(&Manager::GetZAVOAsync) readItems;
    decltype(&Manager::AddCustFav) addFavourite;
    decltype(&Manager::GetTasksAsync) readGroupings;
    QMap<int, decltype(&Manager::GetZAVOGridSix)> readGrid; ///< By the number of months.
    decltype(&Manager::GetZAVOGraph) readGraph;
    decltype(&Manager::GetCellDDAsync) readCell;
    SessionHeaders headers;

    // The first column of the activity grid, and the second of its drill-down
    QString UserOPTIONS::*nameDisplay;
    bool trimsLoneCode;
    QString nameField;
    QString drillDownNameCaption;

    // What its page offers
    QString itemsGridName;
    bool showsEmptyItemList; ///< Else the page shows nothing in place of an empty list of items.
    QString firstItemName;   ///< The toolbar item that offers the hidden items once there are any.
    bool hasFavouriteItem; ///< A second item adds the favourite; else the first one does until it offers hidden items.
    bool offersProspectDeletion; ///< The first item deletes a prospect that has no hidden items.
    bool hasContactsAndProfile;
};

inline Pending<Analysis> readItems(ZavoItemManager &manager, const Subject &subject)
{
    return (manager.*AnalysisSide::of(subject.side).readItems)(subject.id);
}

} // namespace zavo
