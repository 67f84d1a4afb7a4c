#pragma once

#include "app/shell/Side.h"
#include "service/records/Lists.h"
#include "service/rest/IRestService.h"

#include <QCoroTask>
#include <QList>

namespace zavo {

class Routes;
class ZavoItemManager;
struct Session;

/// A list that the service compiles.
struct RankedList
{
    QString code;
    QString (*title)();
};

/// All in which browsing the customers differs from browsing the products.
struct Catalogue
{
    template<typename Result>
    using Operation = Pending<Result> (ZavoItemManager::*)(const QString &);

    static const Catalogue &of(Side side);

    /// Opens the analysis page of a row.
    QCoro::Task<> open(Routes &routes, const CustList &row) const;

    Side side;
    QList<RankedList> rankedLists;
    RankedList favourites;
    QString Session::*searchText;
    int Session::*reloadFlag;
    Operation<QList<NameEntry>> readNames;
    Operation<QList<CustList>> readList;
    Operation<QString> removeFavourite;
};

/// The service marks a prospect by nothing but this text as its row's background colour.
inline bool isProspectColour(const QString &background)
{
    return background == u"#0000CC";
}

} // namespace zavo
