/*
 * Installs an accessibility factory that wraps Qt's interface of a Quick item or window in a
 * CompletedItem, which passes many questions on and answers itself for children, hidden focus,
 * state, masked names and tables. completedItem() gets Qt's interface by asking Qt again with
 * isAskingQt set, so that the nested call falls through to Qt's factory. One ExpansionWatcher,
 * shared by the items, turns changes of `expanded` into accessibility events.
 */
#include "app/shell/AccessibleItem.h"

#include "app/shell/AccessibleChildren.h"
#include "app/shell/AccessibleTable.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace zavo {
namespace {

/// Announces a change of the `expanded` property of the item that sent it.
class ExpansionWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QObject *item)
    {
        const QMetaObject &type = *item->metaObject();
        const int property = type.indexOfProperty("expanded");
        if (property < 0 || !type.property(property).hasNotifySignal())
            return;
        // An item may come here again when its interface is made anew; the unique connection keeps
        // one change from being announced twice. The slot is looked up by name because the signal
        // is known only at run time.
        connect(item, type.property(property).notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("expandedChanged()")), Qt::UniqueConnection);
    }

private slots:
    void expandedChanged()
    {
        // The flags say which states changed, not their new values. Both are set since one flips
        // with the other; the values come from state().
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(sender(), changed);
        QAccessible::updateAccessibility(&event);
    }
};

/// Qt's own interface of an item, with what it leaves out.
class CompletedItem : public QAccessibleInterface
{
public:
    explicit CompletedItem(QAccessibleInterface *own)
        : m_own(own)
        , m_ownId(QAccessible::uniqueId(own))
        , m_object(own->object())
        , m_children(rootOf(own->object()))
    {
    }

    // Qt registers its interface under an id of its own, so it is deleted through that. The id is
    // looked up first because Qt may have deleted the interface already, and m_own must not be
    // touched then.
    ~CompletedItem() override
    {
        if (QAccessible::accessibleInterface(m_ownId))
            QAccessible::deleteAccessibleInterface(m_ownId);
    }

    bool isValid() const override { return m_own->isValid(); }
    // Not from Qt's interface: when the program ends, Qt may delete that one first.
    QObject *object() const override { return m_object; }
    QWindow *window() const override { return m_own->window(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_own->relations(match);
    }
    QAccessibleInterface *parent() const override { return m_own->parent(); }
    // An index out of range gives null.
    QAccessibleInterface *child(int index) const override { return m_children.shown().value(index); }
    int childCount() const override { return int(m_children.shown().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_children.indexOf(child); }

    // An item keeps the focus when it is hidden.
    QAccessibleInterface *focusChild() const override
    {
        QAccessibleInterface *focused = m_own->focusChild();
        const auto *item = focused ? qobject_cast<const QQuickItem *>(focused->object()) : nullptr;
        return item && !item->isVisible() ? nullptr : focused;
    }

    // Qt's skips hidden items by their state.
    QAccessibleInterface *childAt(int x, int y) const override { return m_own->childAt(x, y); }
    void setText(QAccessible::Text type, const QString &text) override { m_own->setText(type, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The table and the cell get this object, not Qt's, so that they walk the filtered and
        // sorted children. They are made on first request and kept, as the caller receives a bare
        // pointer. It is cast to the requested base before it becomes a void pointer, because the
        // caller casts it back without any adjustment.
        if (type == QAccessible::TableInterface && AccessibleTable::describes(this)) {
            if (!m_table)
                m_table = std::make_unique<AccessibleTable>(this);
            return static_cast<QAccessibleTableInterface *>(m_table.get());
        }
        if (type == QAccessible::TableCellInterface && role() == QAccessible::Cell && AccessibleCell::tableOf(this)) {
            if (!m_cell)
                m_cell = std::make_unique<AccessibleCell>(this);
            return static_cast<QAccessibleTableCellInterface *>(m_cell.get());
        }
        return m_own->interface_cast(type);
    }
    void virtual_hook(int id, void *data) override { m_own->virtual_hook(id, data); }

    QString text(QAccessible::Text type) const override
    {
        const QString text = m_own->text(type);
        // Once a screen reader is active, Qt withholds the name of a masked field. Its placeholder names it.
        if (type == QAccessible::Name && text.isEmpty() && m_own->state().passwordEdit)
            return object()->property("placeholderText").toString();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = m_own->state();
        QObject *item = object();
        // isEnabled() also counts disabled ancestors, so a control within a disabled group is
        // reported as disabled too.
        if (const auto *quickItem = qobject_cast<const QQuickItem *>(item); quickItem && !quickItem->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        if (item && item->property("expandable").toBool()) {
            const bool isExpanded = item->property("expanded").toBool();
            state.expandable = true;
            state.expanded = isExpanded;
            state.collapsed = !isExpanded;
        }
        return state;
    }

private:
    // For a window, the children are those of its content item. An object that is neither window
    // nor item gives null, and so an empty list.
    static QQuickItem *rootOf(QObject *object)
    {
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            return window->contentItem();
        return qobject_cast<QQuickItem *>(object);
    }

    QAccessibleInterface *m_own;
    QAccessible::Id m_ownId;
    QPointer<QObject> m_object;
    AccessibleChildren m_children;
    std::unique_ptr<AccessibleTable> m_table;
    std::unique_ptr<AccessibleCell> m_cell;
};

// Set before the factory is installed, which uses it without a check.
ExpansionWatcher *watcher = nullptr;
bool isAskingQt = false;

// Qt asks with the name of the object's class and then of its base classes, so types derived from
// these two arrive here as well.
QAccessibleInterface *completedItem(const QString &className, QObject *object)
{
    // Qt's factory answers for these classes, and is asked first so that its interface is at hand.
    if (isAskingQt || (className != u"QQuickItem" && className != u"QQuickWindow"))
        return nullptr;
    // Without the flag the query would enter this factory again for the same object and never end.
    isAskingQt = true;
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(object);
    isAskingQt = false;
    if (!own)
        return nullptr;
    watcher->watch(object);
    return new CompletedItem(own);
}

} // namespace

void completeAccessibleItems()
{
    // A second call does nothing, so there is one watcher and the factory is installed once.
    if (watcher)
        return;
    watcher = new ExpansionWatcher(QGuiApplication::instance());
    QAccessible::installFactory(completedItem);
}

} // namespace zavo

#include "AccessibleItem.moc"
