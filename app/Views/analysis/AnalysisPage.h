#pragma once

#include "app/Views/analysis/ActivityTab.h"
#include "app/Views/analysis/ContactsTab.h"
#include "app/Views/analysis/GraphTab.h"
#include "app/Views/analysis/ItemsTab.h"
#include "app/Views/analysis/ProfileTab.h"
#include "app/Views/analysis/Subject.h"
#include "app/shell/BottomTabbedPage.h"
#include "app/shell/Busy.h"
#include "service/records/Analysis.h"

#include <optional>

namespace zavo {

struct AnalysisSide;

/// The page of a customer or a product. Its side's description says what it offers beyond the shared tabs.
class AnalysisPage : public zavo::BottomTabbedPage
{
public:
    void OnAppearing() override;

protected:
    AnalysisPage(const PageContext &context, Subject subject, const Analysis &analysis);

private:
    /// What the first toolbar item does when pressed.
    enum class Offer { Favourite, HiddenItems, ProspectDeletion };
    enum class Refresh {
        Full,      ///< Everything but the analysis items.
        ItemsOnly, ///< The user is back from acting on an item.
    };

    /// Starts the tabs' loads. Runs at every appearance, once the subject is the session's current one.
    void refreshTabs(Refresh refresh);

    void offerHiddenItems();
    void HandlerOfFirstItem();
    void toggleHiddenItems();
    QCoro::Task<> showHiddenItems();
    QCoro::Task<> addToFavourites();
    QCoro::Task<> GoToDeleteProspect();

    static ToolbarItem::Look showHiddenLook(const QString &icon = {});
    ToolbarItem::Look favouriteLook() const;

    Subject m_subject;
    const AnalysisSide &m_side;
    bool ShowAllItems = true; ///< Whether the hidden items were last asked for.
    ItemsTab m_items;
    ActivityTab m_activity;
    GraphTab m_graph;
    std::optional<ContactsTab> ShowContacts;
    std::optional<ProfileTab> ShowProfile;
    Offer m_offer;
    ToolbarItem m_firstItem;
    std::optional<ToolbarItem> FavToolbarItem;
    Busy m_deleting;
};

} // namespace zavo
