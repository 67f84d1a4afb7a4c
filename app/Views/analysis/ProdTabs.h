#pragma once

#include "app/Views/analysis/AnalysisPage.h"

namespace zavo {

/// The page of one product. Its one toolbar item adds a favourite until there have been hidden items to offer.
class ProdTabs : public zavo::AnalysisPage
{
public:
    ProdTabs(const PageContext &context, const Subject &product, const Analysis &analysis);

    void OnAppearing() override;

private:
    void offerHiddenItems();
    void OnFavouriteClicked();

    ToolbarItem ShowFavourites;
    bool m_offersHiddenItems = false;
};

} // namespace zavo
