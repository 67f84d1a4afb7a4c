#include "app/controls/Scrolling.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <algorithm>

namespace zavo {
namespace {

/// A ListView of its own follows its highlight, which an animation moves on a later frame, and only while nothing
/// else has moved the view since the row changed: after a new set of rows, a layout or quick keys it stays behind.
class RowFollower : public QObject
{
    Q_OBJECT

public:
    explicit RowFollower(QQuickItem *list)
        : QObject(list)
        , m_list(list)
    {
        const QMetaObject &type = *list->metaObject();
        connect(list, type.method(type.indexOfSignal("currentIndexChanged()")), this, slot("follow()"));
        connect(list, type.method(type.indexOfSignal("modelChanged()")), this, slot("watchModel()"));
        watchModel();
    }

private slots:
    void watchModel()
    {
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = qobject_cast<QAbstractItemModel *>(m_list->property("model").value<QObject *>());
        if (m_model)
            connect(m_model, &QAbstractItemModel::modelReset, this, &RowFollower::restart);
    }

    /// The view would keep the number of the current row, which may be past the end now.
    void restart()
    {
        const bool takesKeys = m_list->hasActiveFocus() && m_list->property("count").toInt() > 0;
        m_list->setProperty("currentIndex", takesKeys ? 0 : -1);
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
    }

    /// A change of rows that the view takes in while it is moved changes the current row once more.
    void follow()
    {
        m_again = true;
        if (std::exchange(m_following, true))
            return;
        while (std::exchange(m_again, false)) {
            const int row = m_list->property("currentIndex").toInt();
            if (row >= 0)
                QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, containMode()));
        }
        m_following = false;
    }

private:
    QMetaMethod slot(const char *signature) const { return metaObject()->method(metaObject()->indexOfSlot(signature)); }

    int containMode() const
    {
        const QMetaObject &type = *m_list->metaObject();
        return type.enumerator(type.indexOfEnumerator("PositionMode")).keyToValue("Contain");
    }

    QQuickItem *m_list;
    QPointer<QAbstractItemModel> m_model;
    bool m_following = false;
    bool m_again = false;
};

} // namespace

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

void Scrolling::followCurrentRow(QQuickItem *list)
{
    new RowFollower(list);
}

} // namespace zavo

#include "Scrolling.moc"
