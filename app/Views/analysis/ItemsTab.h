#pragma once

#include "app/Views/analysis/FourWayList.h"
#include "app/Views/analysis/ItemMenu.h"
#include "app/Views/analysis/Subject.h"
#include "app/shell/Newest.h"
#include "app/shell/TabItemPage.h"
#include "service/records/Analysis.h"

namespace zavo {

/// The four-way analysis of a customer or product.
class ItemsTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemsTabModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(zavo::FourWayList *list READ list CONSTANT)
    Q_PROPERTY(QString gridName READ gridName CONSTANT)
    Q_PROPERTY(bool showsEmptyList READ showsEmptyList CONSTANT)
    Q_PROPERTY(bool hasSelection MEMBER m_hasSelection NOTIFY hasSelectionChanged)

public:
    ItemsTab(PagePart &owner, Subject subject, const Analysis &analysis);

    Q_INVOKABLE void ZAVOgrid_CellTapped(int row);
    Q_INVOKABLE void Grid_CreatingSelectionMenu(int row);

    /// Reads the items again, once the saves under way have ended.
    void UpdateZAVOS() { run(reload()); }
    /// According to this tab's latest read.
    bool hasHiddenItems() const { return m_hiddenCount > 0; }

    /// Whether this appearance of the page reloads everything but the items: not when the user is back from acting
    /// on an item, which reloads the items alone.
    bool takeRefreshAfterNote() { return std::exchange(RefreshAfterNote, true); }

signals:
    void hiddenItemsFound();
    void hasSelectionChanged();

private:
    FourWayList *list() { return &m_list; }
    bool isProduct() const { return m_subject.side == Side::Product; }
    bool showsEmptyList() const;
    QString gridName() const;
    void setHasSelection(bool hasSelection);
    /// For the actions list and the editors of notes and reminders.
    void leavingToActOnAnItem() { RefreshAfterNote = false; }

    QCoro::Task<> reload();
    QCoro::Task<> openActions(ZAVOStrings item);

    Subject m_subject;
    int m_hiddenCount = 0;
    bool RefreshAfterNote = true; ///< False from leaving to act on an item until the page appears again.
    bool m_hasSelection = false;
    Newest m_loads;
    FourWayList m_list;
    ItemMenu m_menu;
};

} // namespace zavo
