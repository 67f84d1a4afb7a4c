#pragma once

#include "app/shell/Page.h"
#include "app/shell/TabItemPage.h"

namespace zavo {

/// A page of tabs. It marks the tab in front as selected and shows that tab's toolbar items.
class BottomTabbedPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BottomTabbedPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QVariantList tabs READ tabObjects CONSTANT)
    Q_PROPERTY(zavo::TabItemPage *currentPage READ currentPage NOTIFY CurrentPageChanged)

public:
    TabItemPage *currentPage() const { return m_currentPage; }
    Q_INVOKABLE void setCurrentPage(zavo::TabItemPage *tab);

signals:
    void CurrentPageChanged(zavo::TabItemPage *previous);

protected:
    explicit BottomTabbedPage(const PageContext &context);

    /// For the constructor. The first tab is in front.
    void setTabs(const QList<TabItemPage *> &tabs);
    const QList<TabItemPage *> &tabs() const { return m_tabs; }

private:
    QVariantList tabObjects() const { return QVariant::fromValue(m_tabs).value<QVariantList>(); }

    QList<TabItemPage *> m_tabs;
    TabItemPage *m_currentPage = nullptr;
};

} // namespace zavo
