/*
 * Holds a tab's two state flags and derives the icon from them and the platform, so a changed flag
 * announces the icon too.
 */
#include "app/shell/TabItemModel.h"

#include "app/platform/Platform.h"
#include "app/shell/Images.h"

namespace zavo {

TabItemModel::TabItemModel(const Platform &platform)
    : m_platform(platform)
{
}

void TabItemModel::setSelected(bool selected)
{
    if (SetProperty(isSelectedValue, selected, "isSelected"))
        emit PropertyChanged("CurrentIcon");
}

void TabItemModel::setHighlighted(bool highlighted)
{
    if (SetProperty(isHighlightedValue, highlighted, "isHighlighted"))
        emit PropertyChanged("CurrentIcon");
}

QString TabItemModel::CurrentIcon() const
{
    const bool showsHighlight = isHighlightedValue && m_platform.highlightsTabs();
    // Highlight wins over selection: a tab with both flags shows HighlightedTabIcon if the
    // platform highlights tabs, otherwise SelectedTabIcon.
    const QString &name = showsHighlight ? HighlightedTabIcon : isSelectedValue ? SelectedTabIcon : NormalTabIcon;
    return ImageSourceForUWPConverter(m_platform).Convert(name);
}

} // namespace zavo
