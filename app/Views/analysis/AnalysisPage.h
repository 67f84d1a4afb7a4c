#pragma once

#include "app/Views/analysis/ActivityTab.h"
#include "app/Views/analysis/GraphTab.h"
#include "app/Views/analysis/ItemsTab.h"
#include "app/Views/analysis/Subject.h"
#include "app/shell/BottomTabbedPage.h"
#include "service/records/Analysis.h"

namespace zavo {

/// What the customer page and the product page have in common.
class AnalysisPage : public zavo::BottomTabbedPage
{
public:
    void OnAppearing() override;

protected:
    enum class Refresh {
        Full,      ///< Everything but the analysis items.
        ItemsOnly, ///< The user is back from acting on an item.
    };

    AnalysisPage(const PageContext &context, Subject subject, const Analysis &analysis);

    const Subject &subject() const { return m_subject; }
    ItemsTab &itemsTab() { return m_items; }

    /// The tabs that both pages begin with.
    QList<TabItemPage *> sharedTabs();
    /// Starts the tabs' loads. Runs at every appearance, once the subject is the session's current one.
    virtual void refreshTabs(Refresh refresh);

    /// Turns a toolbar item into the eye that offers the hidden items.
    void markHiddenItems(ToolbarItem &item);
    void toggleHiddenItems(ToolbarItem &item);
    QCoro::Task<> addToFavourites();

    static ToolbarItem::Look showHiddenLook(const QString &icon = {});
    ToolbarItem::Look favouriteLook() const;

private:
    QCoro::Task<> showHiddenItems();

    Subject m_subject;
    bool ShowAllItems = true;
    ItemsTab m_items;
    ActivityTab m_activity;
    GraphTab m_graph;
};

} // namespace zavo
