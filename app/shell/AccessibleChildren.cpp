/*
 * Walks the visible items below a root, gathers the accessible ones nearest to it, and keeps the
 * list, with an index for reverse lookup, until something it depends on changes. found() rebuilds
 * when the result is marked stale or accessibility was switched on or off; collect() fills the
 * list and connects a Watch along the way, and sortRows() puts the rows of views in screen order.
 * The old Watch goes with the old result, and its connections with it.
 */
#include "app/shell/AccessibleChildren.h"

#include <QAccessible>
#include <QMetaProperty>

#include <algorithm>

namespace zavo {
namespace {

/// Marks the children to be found again.
class Watch : public QObject
{
    Q_OBJECT

public:
    explicit Watch(bool &isStale)
        : m_isStale(isStale)
    {
    }

    template<typename Signal>
    void watch(const QQuickItem *item, Signal signal)
    {
        connect(item, signal, this, &Watch::changed);
    }

public slots:
    void changed() { m_isStale = true; }

private:
    // Refers to m_isStale of the AccessibleChildren that owns this object, which can be neither
    // copied nor moved, so the address holds.
    bool &m_isStale;
};

/// As Qt decides it: an item that has Accessible properties and is not ignored. Whether it is may change.
bool isAccessible(const QQuickItem *item, Watch &watch)
{
    for (QObject *child : item->children()) {
        if (!child->inherits("QQuickAccessibleAttached"))
            continue;
        const QMetaProperty ignored = child->metaObject()->property(child->metaObject()->indexOfProperty("ignored"));
        // Connected whatever the value is, so that an item which stops being ignored is found
        // later. The attached type is private to Qt, hence the lookup by name.
        QObject::connect(child, ignored.notifySignal(), &watch,
                         watch.metaObject()->method(watch.metaObject()->indexOfSlot("changed()")));
        return !ignored.read(child).toBool();
    }
    return false;
}

bool isContentOfView(const QQuickItem *item)
{
    const QQuickItem *view = item->parentItem();
    return view && view->inherits("QQuickFlickable") && view->property("contentItem").value<QQuickItem *>() == item;
}

/// A view makes and reuses its rows in any order: they are read from the top, each view's in the places its took.
void sortRows(QList<QAccessibleInterface *> &shown, const QList<QQuickItem *> &rows)
{
    // The two lists run in parallel, and a null row marks an entry outside of views, which keeps
    // its place. If a view's entries hold places 1, 2 and 4 with y of 80, 0 and 40, those places
    // get the ones at 0, 40 and 80. The sort is stable, so several entries of one row stay in the
    // order found.
    QList<const QQuickItem *> views;
    for (const QQuickItem *row : rows) {
        if (row && !views.contains(row->parentItem()))
            views.append(row->parentItem());
    }
    for (const QQuickItem *view : views) {
        QList<qsizetype> places;
        QList<std::pair<QQuickItem *, QAccessibleInterface *>> entries;
        for (qsizetype place = 0; place < rows.size(); ++place) {
            if (rows[place] && rows[place]->parentItem() == view) {
                places.append(place);
                entries.append({rows[place], shown[place]});
            }
        }
        std::ranges::stable_sort(entries, {},
                                 [](const auto &entry) { return std::pair(entry.first->y(), entry.first->x()); });
        for (qsizetype index = 0; index < places.size(); ++index)
            shown[places[index]] = entries[index].second;
    }
}

} // namespace

AccessibleChildren::AccessibleChildren(QQuickItem *root)
    : m_root(root)
{
}

const QList<QAccessibleInterface *> &AccessibleChildren::shown() const
{
    return found().shown;
}

int AccessibleChildren::indexOf(const QAccessibleInterface *child) const
{
    return found().indexes.value(child, -1);
}

const AccessibleChildren::Found &AccessibleChildren::found() const
{
    // Qt gives more items Accessible properties once a screen reader has come.
    if (m_found && !m_isStale && m_wasActive == QAccessible::isActive())
        return *m_found;
    Found found{.watch = std::make_unique<Watch>(m_isStale)};
    QList<QQuickItem *> rows;
    if (m_root)
        collect(m_root, nullptr, found, rows);
    sortRows(found.shown, rows);
    for (int index = 0; index < found.shown.size(); ++index)
        found.indexes.insert(found.shown[index], index);
    m_found = std::move(found);
    m_isStale = false;
    m_wasActive = QAccessible::isActive();
    return *m_found;
}

void AccessibleChildren::collect(QQuickItem *parent, QQuickItem *row, Found &found, QList<QQuickItem *> &rows) const
{
    auto &watch = static_cast<Watch &>(*found.watch);
    watch.watch(parent, &QQuickItem::childrenChanged);
    const bool isView = isContentOfView(parent);
    for (QQuickItem *child : parent->childItems()) {
        QQuickItem *childRow = isView ? child : row;
        if (isView) {
            watch.watch(child, &QQuickItem::xChanged);
            watch.watch(child, &QQuickItem::yChanged);
        }
        // Connected before the check, since a hidden child must report when it is shown; what lies
        // below it needs no watch until then.
        watch.watch(child, &QQuickItem::visibleChanged);
        if (!child->isVisible())
            continue;
        // An item that is not accessible gives way to its descendants, which still count to the
        // row they are in. An accessible one is not entered: what lies below it is for its own
        // interface to list.
        if (!isAccessible(child, watch)) {
            collect(child, childRow, found, rows);
        } else if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child)) {
            found.shown.append(accessible);
            rows.append(childRow);
        }
    }
}

} // namespace zavo

#include "AccessibleChildren.moc"
