#include "app/Views/analysis/CustTabs.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

CustTabs::CustTabs(const PageContext &context, const Subject &customer, const Analysis &analysis)
    : AnalysisPage(context, customer, analysis)
    , ShowContacts(*this, customer)
    , ShowProfile(*this, customer)
    , ShowHidden("ShowHidden", showHiddenLook(), [this] { HandlerOfHideItem(); })
    , FavToolbarItem("FavToolbarItem", favouriteLook(), [this] { runSave(addToFavourites()); })
{
    itemsTab().ToolbarItems = {&ShowHidden, &FavToolbarItem};
    connect(&itemsTab(), &ItemsTab::hiddenItemsFound, this, &CustTabs::offerHiddenItems);

    setTabs(sharedTabs() << &ShowContacts << &ShowProfile);
}

void CustTabs::refreshTabs(Refresh refresh)
{
    AnalysisPage::refreshTabs(refresh);
    if (refresh == Refresh::Full)
        ShowProfile.UpdateProfile();
    ShowContacts.GetContactsList();
}

void CustTabs::OnAppearing()
{
    if (itemsTab().hasHiddenItems()) {
        offerHiddenItems();
    } else if (subject().isProspect) {
        ShowHidden.setLook({.icon = "minus", .description = "Delete prospect"});
        m_offersDeletion = true;
    }
    AnalysisPage::OnAppearing();
}

void CustTabs::offerHiddenItems()
{
    markHiddenItems(ShowHidden);
    m_offersDeletion = false;
}

void CustTabs::HandlerOfHideItem()
{
    if (m_offersDeletion)
        runSave(GoToDeleteProspect());
    else
        toggleHiddenItems(ShowHidden);
}

QCoro::Task<> CustTabs::GoToDeleteProspect()
{
    const auto hold = m_deleting.tryHold();
    if (!hold)
        co_return;
    if (!co_await dialogs().confirm(Lang::Warning(), Lang::DeleteprospectSure(), Lang::Continue_(), Lang::Cancel()))
        co_return;

    const auto deleted = co_await manager().DeleteProspectAsync(subject().id);
    if (deleted.failure)
        co_return co_await dialogs().reportFailure(*deleted.failure);

    session().UpdateCustList = 1;
    navigation().close(this);
}

} // namespace zavo
