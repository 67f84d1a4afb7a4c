#pragma once

#include "app/shell/Markup.h"
#include "app/shell/PagePart.h"
#include "app/shell/TabItemModel.h"
#include "app/shell/ToolbarItem.h"

namespace zavo {

/// One tab of a BottomTabbedPage.
class TabItemPage : public zavo::PagePart
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TabItemPageModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QUrl markup MEMBER m_markup CONSTANT)
    Q_PROPERTY(QString title MEMBER Title CONSTANT)
    Q_PROPERTY(zavo::TabItemModel *context READ contextPointer CONSTANT)
    Q_PROPERTY(QString buttonName MEMBER m_buttonName CONSTANT)

public:
    struct Look
    {
        QString name;
        QString buttonName; ///< Its button's name, written whole so that a search finds it.
        QString markup;     ///< Such as "Views/main/NameTab". It gets the tab as the property "tab".
        QString Title;
        QString NormalTabImage;
        QString SelectedTabImage;
        QString HighlightedTabImage;
    };

    TabItemPage(PagePart &owner, const Look &look)
        : PagePart(owner)
        , Title(look.Title)
        , context(platform())
        , m_markup(markupUrl(look.markup))
    {
        setObjectName(look.name);
        m_buttonName = look.buttonName;
        context.NormalTabIcon = look.NormalTabImage;
        context.SelectedTabIcon = look.SelectedTabImage;
        context.HighlightedTabIcon = look.HighlightedTabImage;
    }

    int Index = -1; ///< Its position, once a page has taken it.
    QString Title;
    TabItemModel context;
    QList<ToolbarItem *> ToolbarItems; ///< Shown while the tab is in front.

private:
    TabItemModel *contextPointer() { return &context; }

    QString m_buttonName;

    QUrl m_markup;
};

} // namespace zavo
