#pragma once

#include "app/Views/analysis/Subject.h"
#include "app/shell/Newest.h"
#include "app/shell/TabItemPage.h"
#include "service/records/Analysis.h"
#include "service/rest/IRestService.h"

namespace zavo {

Pending<Analysis> readItems(ZavoItemManager &manager, const Subject &subject);

/// The four-way analysis of a customer or product.
class ItemsTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemsTabModel)
    QML_UNCREATABLE("Belongs to a page")

public:
    ItemsTab(PagePart &owner, Subject subject, const Analysis &analysis);

    /// Reads the items again, once the saves under way have ended.
    void UpdateZAVOS() { run(reload()); }
    /// According to this tab's latest read.
    bool hasHiddenItems() const { return m_hiddenCount > 0; }

    /// False from leaving to act on an item until the page appears again.
    bool RefreshAfterNote = true;

signals:
    void hiddenItemsFound();

private:
    QCoro::Task<> reload();

    Subject m_subject;
    int m_hiddenCount = 0;
    Newest m_loads;
};

} // namespace zavo
