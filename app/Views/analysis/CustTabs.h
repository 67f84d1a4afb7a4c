#pragma once

#include "app/Views/analysis/AnalysisPage.h"

namespace zavo {

/// The page of one customer.
class CustTabs : public zavo::AnalysisPage
{
public:
    CustTabs(const PageContext &context, const Subject &customer, const Analysis &analysis)
        : AnalysisPage(context, customer, analysis)
    {
    }
};

} // namespace zavo
