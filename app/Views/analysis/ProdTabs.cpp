/*
 * Gives the product page one toolbar button with two roles: it adds the product to the favourites
 * until the items tab reports hidden items, and from then on it toggles those.
 */
#include "app/Views/analysis/ProdTabs.h"

namespace zavo {

ProdTabs::ProdTabs(const PageContext &context, const Subject &product, const Analysis &analysis)
    : AnalysisPage(context, product, analysis)
    , ShowFavourites("ShowFavourites", favouriteLook(), [this] { OnFavouriteClicked(); })
{
    itemsTab().ToolbarItems = {&ShowFavourites};
    connect(&itemsTab(), &ItemsTab::hiddenItemsFound, this, &ProdTabs::offerHiddenItems);

    setTabs(sharedTabs());
}

void ProdTabs::OnAppearing()
{
    // Covers hidden items the tab already knows of, without waiting for its signal.
    if (itemsTab().hasHiddenItems())
        offerHiddenItems();
    AnalysisPage::OnAppearing();
}

void ProdTabs::offerHiddenItems()
{
    markHiddenItems(ShowFavourites);
    m_offersHiddenItems = true;
}

void ProdTabs::OnFavouriteClicked()
{
    if (m_offersHiddenItems)
        toggleHiddenItems(ShowFavourites);
    else
        runSave(addToFavourites());
}

} // namespace zavo
