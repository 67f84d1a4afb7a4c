#pragma once

#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>

namespace zavo {

/// The children of an item that a screen reader finds, in the order in which they are shown. Qt 6.4 lists hidden
/// items too, lists the rows of a view in the order it made them, and finds all children again on every question, so
/// that walking a list cost the square of its length. These are found again only after a change of children, of
/// visibility or of a row's place.
class AccessibleChildren
{
public:
    explicit AccessibleChildren(QQuickItem *root);
    Q_DISABLE_COPY_MOVE(AccessibleChildren)
    ~AccessibleChildren() = default;

    const QList<QAccessibleInterface *> &shown() const;
    int indexOf(const QAccessibleInterface *child) const;

private:
    struct Found
    {
        QList<QAccessibleInterface *> shown;
        QHash<const QAccessibleInterface *, int> indexes;
        std::unique_ptr<QObject> watch; ///< Its connections tell of a change.
    };

    void collect(QQuickItem *parent, QQuickItem *row, Found &found, QList<QQuickItem *> &rows) const;
    const Found &found() const;

    QPointer<QQuickItem> m_root;
    mutable std::optional<Found> m_found;
    mutable bool m_isStale = true;
    mutable bool m_wasActive = false;
};

} // namespace zavo
