#pragma once

#include <QQuickItem>

#include <memory>
#include <vector>

namespace zavo {

/// Builds the markup of a stack of objects and shows the last one's.
class ViewHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Subject
    {
        std::shared_ptr<QObject> object;
        QUrl markup;
    };

    explicit ViewHost(QQuickItem *parent = nullptr);

    /// Views of subjects that were shown before keep their state; those of subjects that are left out go.
    void show(const std::vector<Subject> &subjects);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    /// In this order the item goes first, so that its bindings never see the subject vanish.
    struct View
    {
        std::shared_ptr<QObject> subject;
        std::unique_ptr<QQuickItem> item;
    };

    std::shared_ptr<View> viewOf(const Subject &subject) const;
    QQuickItem *front() const { return m_views.empty() ? nullptr : m_views.back()->item.get(); }

    std::vector<std::shared_ptr<View>> m_views;
};

} // namespace zavo
