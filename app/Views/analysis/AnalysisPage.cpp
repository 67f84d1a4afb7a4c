#include "app/Views/analysis/AnalysisPage.h"

#include "app/Views/analysis/AnalysisSide.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

AnalysisPage::AnalysisPage(const PageContext &context, Subject subject, const Analysis &analysis)
    : BottomTabbedPage(context)
    , m_subject(std::move(subject))
    , m_side(AnalysisSide::of(m_subject.side))
    , m_items(*this, m_subject, analysis)
    , m_activity(*this, m_subject)
    , m_graph(*this, m_subject)
    , m_offer(m_side.hasFavouriteItem ? Offer::HiddenItems : Offer::Favourite)
    , m_firstItem(m_side.firstItemName, m_side.hasFavouriteItem ? showHiddenLook() : favouriteLook(),
                  [this] { HandlerOfFirstItem(); })
{
    setTitle(m_subject.name);
    QList<TabItemPage *> tabs{&m_items, &m_activity, &m_graph};
    if (m_side.hasContactsAndProfile) {
        tabs << &ShowContacts.emplace(*this, m_subject) << &ShowProfile.emplace(*this, m_subject);
    }
    m_items.ToolbarItems = {&m_firstItem};
    if (m_side.hasFavouriteItem) {
        m_items.ToolbarItems << &FavToolbarItem.emplace("FavToolbarItem", favouriteLook(),
                                                        [this] { runSave(addToFavourites()); });
    }
    connect(&m_items, &ItemsTab::hiddenItemsFound, this, [this] { offerHiddenItems(); });
    setTabs(tabs);
}

void AnalysisPage::refreshTabs(Refresh refresh)
{
    m_activity.UpdateGroupings(refresh == Refresh::Full);
    if (refresh == Refresh::Full)
        m_graph.UpdateGraph();
    else
        m_items.UpdateZAVOS();
    if (ShowProfile && refresh == Refresh::Full)
        ShowProfile->UpdateProfile();
    if (ShowContacts)
        ShowContacts->GetContactsList();
}

void AnalysisPage::OnAppearing()
{
    if (m_items.hasHiddenItems()) {
        offerHiddenItems();
    } else if (m_side.offersProspectDeletion && m_subject.isProspect) {
        m_firstItem.setLook({.icon = "minus", .description = Lang::DeleteProspect()});
        m_offer = Offer::ProspectDeletion;
    }

    if (m_subject.side == Side::Customer) {
        session().CurrentCustName = m_subject.name;
        session().CurrentCustID = m_subject.id;
        session().CurrentCustIsProspect = m_subject.isProspect;
    } else {
        session().CurrentProdName = m_subject.name;
        session().CurrentProdID = m_subject.id;
    }
    refreshTabs(m_items.takeRefreshAfterNote() ? Refresh::Full : Refresh::ItemsOnly);
}

void AnalysisPage::offerHiddenItems()
{
    m_firstItem.setLook(showHiddenLook("open_eye"));
    ShowAllItems = false;
    m_offer = Offer::HiddenItems;
}

void AnalysisPage::HandlerOfFirstItem()
{
    switch (m_offer) {
    case Offer::Favourite:
        runSave(addToFavourites());
        break;
    case Offer::HiddenItems:
        toggleHiddenItems();
        break;
    case Offer::ProspectDeletion:
        runSave(GoToDeleteProspect());
        break;
    }
}

void AnalysisPage::toggleHiddenItems()
{
    m_firstItem.setLook(showHiddenLook());
    ShowAllItems = !ShowAllItems;
    if (ShowAllItems)
        runSave(showHiddenItems());
}

QCoro::Task<> AnalysisPage::showHiddenItems()
{
    // The reload tells whether it worked.
    co_await manager().ShowAllZAVOItems(m_subject.id);
    m_items.UpdateZAVOS();
}

QCoro::Task<> AnalysisPage::addToFavourites()
{
    const auto added = co_await (manager().*m_side.addFavourite)(m_subject.id);
    if (added.value == "OK")
        co_await dialogs().alert(m_subject.name, Lang::Added_as_Favourite(), Lang::OK());
}

QCoro::Task<> AnalysisPage::GoToDeleteProspect()
{
    const auto hold = m_deleting.tryHold();
    if (!hold)
        co_return;
    if (!co_await dialogs().confirm(Lang::Warning(), Lang::DeleteprospectSure(), Lang::Continue_(), Lang::Cancel()))
        co_return;

    const auto deleted = co_await manager().DeleteProspectAsync(m_subject.id);
    if (deleted.failure)
        co_return co_await dialogs().reportFailure(*deleted.failure);

    session().UpdateCustList = 1;
    navigation().close(this);
}

ToolbarItem::Look AnalysisPage::showHiddenLook(const QString &icon)
{
    return {.icon = icon, .description = Lang::ShowHiddenItems()};
}

ToolbarItem::Look AnalysisPage::favouriteLook() const
{
    return {.icon = platform().image("favorite", "favorites"), .description = Lang::AddToFavourites()};
}

} // namespace zavo
