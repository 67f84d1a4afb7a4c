#include "app/controls/Scrolling.h"

#include <algorithm>

namespace zavo {

/// Of something larger than the view, the start is shown.
static void scrollAxis(QQuickItem *flickable, const char *position, qreal start, qreal end, qreal viewLength)
{
    const qreal shift = std::min(start, std::max(end - viewLength, 0.0));
    if (shift != 0)
        flickable->setProperty(position, flickable->property(position).toReal() + shift);
}

void Scrolling::reveal(QQuickItem *item)
{
    for (QQuickItem *around = item; around; around = around->parentItem()) {
        QQuickItem *view = around->parentItem();
        if (!view || !view->inherits("QQuickFlickable")
            || view->property("contentItem").value<QQuickItem *>() != around)
            continue;
        const QRectF area = item->mapRectToItem(view, item->boundingRect());
        if (view->property("contentWidth").toReal() > view->width())
            scrollAxis(view, "contentX", area.left(), area.right(), view->width());
        if (view->property("contentHeight").toReal() > view->height())
            scrollAxis(view, "contentY", area.top(), area.bottom(), view->height());
    }
}

bool Scrolling::jump(QQuickItem *list, int key)
{
    const int count = list->property("count").toInt();
    const qreal contentHeight = list->property("contentHeight").toReal();
    if (count == 0 || contentHeight <= 0)
        return false;
    const int rowsInView = std::max(1, int(count * list->height() / contentHeight));

    int row = list->property("currentIndex").toInt();
    switch (key) {
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = count - 1;
        break;
    case Qt::Key_PageUp:
        row -= rowsInView;
        break;
    case Qt::Key_PageDown:
        row += rowsInView;
        break;
    default:
        return false;
    }
    return list->setProperty("currentIndex", std::clamp(row, 0, count - 1));
}

} // namespace zavo
