#pragma once

#include "app/Views/analysis/AnalysisPage.h"
#include "app/Views/analysis/ContactsTab.h"
#include "app/Views/analysis/ProfileTab.h"
#include "app/shell/Busy.h"

namespace zavo {

/// The page of one customer.
class CustTabs : public zavo::AnalysisPage
{
public:
    CustTabs(const PageContext &context, const Subject &customer, const Analysis &analysis);

    void OnAppearing() override;

private:
    void refreshTabs(Refresh refresh) override;

    void offerHiddenItems();
    void HandlerOfHideItem();
    QCoro::Task<> GoToDeleteProspect();

    ContactsTab ShowContacts;
    ProfileTab ShowProfile;
    ToolbarItem ShowHidden;
    ToolbarItem FavToolbarItem;
    bool m_offersDeletion = false;
    Busy m_deleting;
};

} // namespace zavo
