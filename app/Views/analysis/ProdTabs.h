#pragma once

#include "app/Views/analysis/AnalysisPage.h"

namespace zavo {

/// The page of one product.
class ProdTabs : public zavo::AnalysisPage
{
public:
    ProdTabs(const PageContext &context, const Subject &product, const Analysis &analysis)
        : AnalysisPage(context, product, analysis)
    {
    }
};

} // namespace zavo
