#pragma once

#include "service/session/Session.h"

namespace zavo {

/// Where the last grid and drill-down of customers, or of products, leave their column headers in the session.
struct SessionHeaders
{
    QStringList Session::*idHeaders;
    QStringList Session::*textHeaders;
    QStringList Session::*drillDownHeaders;
};

inline constexpr SessionHeaders customerHeaders{&Session::ColumnIDHeaders, &Session::ColumnTextHeaders,
                                                &Session::ColumnDDTextHeaders};
inline constexpr SessionHeaders productHeaders{&Session::ColumnProdIDHeaders, &Session::ColumnProdTextHeaders,
                                               &Session::ColumnProdDDTextHeaders};

} // namespace zavo
