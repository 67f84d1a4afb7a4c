/*
 * Answers a screen reader's questions about a grid by walking the accessibility tree and reading
 * QML properties. It caches nothing, so an answer fits the rows that exist at that moment.
 * AccessibleTable searches down from the grid through rowAt() and cellOf(); AccessibleCell
 * searches up to its grid and goes through that grid's table for its caption.
 */
#include "app/shell/AccessibleTable.h"

#include <QVariant>

namespace zavo {
namespace {

QVariant property(QAccessibleInterface *node, const char *name)
{
    return node && node->object() ? node->object()->property(name) : QVariant();
}

} // namespace

bool AccessibleTable::describes(QAccessibleInterface *item)
{
    return item->role() == QAccessible::Table && property(item, "rowCount").isValid()
           && property(item, "columnCount").isValid();
}

QString AccessibleTable::columnDescription(int column) const
{
    const QAccessibleInterface *caption = columnHeader(column);
    return caption ? caption->text(QAccessible::Name) : QString();
}

QString AccessibleTable::rowDescription(int row) const
{
    const QAccessibleInterface *shown = rowAt(row);
    return shown ? shown->text(QAccessible::Name) : QString();
}

QList<QAccessibleInterface *> AccessibleTable::selectedCells() const
{
    QList<QAccessibleInterface *> selected;
    for (int index = 0, count = m_grid->childCount(); index < count; ++index) {
        QAccessibleInterface *row = m_grid->child(index);
        // The caption row has no index and is passed over.
        if (row->role() != QAccessible::Row || !property(row, "index").isValid())
            continue;
        for (int column = 0, columns = row->childCount(); column < columns; ++column) {
            if (QAccessibleInterface *cell = row->child(column); cell->state().selected)
                selected.append(cell);
        }
    }
    return selected;
}

QAccessibleInterface *AccessibleTable::rowAt(int row) const
{
    for (int index = 0, count = m_grid->childCount(); index < count; ++index) {
        QAccessibleInterface *child = m_grid->child(index);
        const QVariant shown = property(child, "index");
        // A negative row asks for the captions, the first Row without an index. Otherwise the
        // index is compared, not the position among the children, since the first row in view may
        // well have index 40.
        if (child->role() == QAccessible::Row && (row < 0 ? !shown.isValid() : shown == row))
            return child;
    }
    return nullptr;
}

QAccessibleInterface *AccessibleTable::cellOf(QAccessibleInterface *row, int column)
{
    // A null row counts as having no cells, so callers can pass on what rowAt() gave.
    for (int index = 0, count = row ? row->childCount() : 0; index < count; ++index) {
        if (QAccessibleInterface *cell = row->child(index); property(cell, "column") == column)
            return cell;
    }
    return nullptr;
}

QAccessibleInterface *AccessibleCell::tableOf(QAccessibleInterface *cell)
{
    for (QAccessibleInterface *above = cell->parent(); above; above = above->parent()) {
        // The nearest Table decides: if it lacks the counts, the search does not go on to one
        // further out.
        if (above->role() == QAccessible::Table)
            return AccessibleTable::describes(above) ? above : nullptr;
    }
    return nullptr;
}

int AccessibleCell::rowIndex() const
{
    const QVariant row = property(m_cell->parent(), "index");
    // A cell of the caption row gets -1.
    return row.isValid() ? row.toInt() : -1;
}

QList<QAccessibleInterface *> AccessibleCell::columnHeaderCells() const
{
    const QAccessibleInterface *grid = table();
    auto *described = grid ? const_cast<QAccessibleInterface *>(grid)->tableInterface() : nullptr;
    // The cast relies on table() giving only items that describes() accepts, for which
    // CompletedItem returns its AccessibleTable.
    QAccessibleInterface *caption =
        described ? static_cast<AccessibleTable *>(described)->columnHeader(columnIndex()) : nullptr;
    return caption ? QList{caption} : QList<QAccessibleInterface *>();
}

} // namespace zavo
