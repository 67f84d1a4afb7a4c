#include "app/shell/ViewHost.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace zavo {

ViewHost::ViewHost(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void ViewHost::show(const std::vector<Subject> &subjects)
{
    std::vector<std::shared_ptr<View>> views;
    views.reserve(subjects.size());
    for (const Subject &subject : subjects)
        views.push_back(viewOf(subject));

    QQuickItem *const previous = front();
    const bool dropsAView =
        std::ranges::any_of(m_views, [&](const auto &view) { return !std::ranges::count(views, view); });
    auto left = std::make_shared<decltype(views)>(std::exchange(m_views, std::move(views)));
    // Not at once: what removes a view is often one of its own handlers.
    QMetaObject::invokeMethod(
        this,
        [this, left, dropsAView] {
            left->clear();
            // A page's markup leaves the script engine a megabyte of garbage. Taken now, while nothing else is being
            // built, that memory is back before the next page needs it, rather than when the engine next runs short.
            if (dropsAView)
                qmlEngine(this)->collectGarbage();
        },
        Qt::QueuedConnection);
    if (previous == front())
        return;

    // Out of the scene rather than just hidden: that frees its graphics and keeps it from screen readers.
    if (previous) {
        previous->setFocus(false);
        previous->setVisible(false);
        previous->setParentItem(nullptr);
    }
    if (QQuickItem *item = front()) {
        item->setSize(size());
        item->setParentItem(this);
        item->setVisible(true);
        item->setFocus(true);
        setFocus(true);
    }
}

void ViewHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (QQuickItem *item = front())
        item->setSize(size());
}

std::shared_ptr<ViewHost::View> ViewHost::viewOf(const Subject &subject) const
{
    for (const auto &view : m_views) {
        if (view->subject == subject.object)
            return view;
    }

    QQmlEngine::setObjectOwnership(subject.object.get(), QQmlEngine::CppOwnership);
    QQmlComponent component(qmlEngine(this), subject.markup);
    const QVariantMap properties{
        {"page", QVariant::fromValue(subject.object.get())}, {"width", width()}, {"height", height()}};
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    // Markup is part of the program, so this is a broken installation: a QML module is missing.
    if (!item)
        qFatal("Failed to load Page %s\n%s", subject.object->metaObject()->className(),
               qUtf8Printable(component.errorString()));
    return std::make_shared<View>(View{subject.object, std::move(item)});
}

} // namespace zavo
