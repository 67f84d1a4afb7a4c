#pragma once

#include <QAccessibleInterface>

namespace zavo {

/// Lets a screen reader tell row and column in a grid: an item of the role Table with the properties `rowCount` and
/// `columnCount`. Its rows are children of the role Row with the property `index`, and a row without one holds the
/// captions. A cell, of the role Cell or ColumnHeader, has the property `column`. Only the cells in view are made, so
/// cellAt() gives null for the others.
class AccessibleTable : public QAccessibleTableInterface
{
public:
    explicit AccessibleTable(QAccessibleInterface *grid)
        : m_grid(grid)
    {
    }

    static bool describes(QAccessibleInterface *item);

    int rowCount() const override { return m_grid->object()->property("rowCount").toInt(); }
    int columnCount() const override { return m_grid->object()->property("columnCount").toInt(); }
    QAccessibleInterface *cellAt(int row, int column) const override { return cellOf(rowAt(row), column); }
    QAccessibleInterface *columnHeader(int column) const { return cellOf(rowAt(-1), column); }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int selectedCellCount() const override { return int(selectedCells().size()); }

    // The user selects by moving the focus.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    /// The row of captions for -1.
    QAccessibleInterface *rowAt(int row) const;
    static QAccessibleInterface *cellOf(QAccessibleInterface *row, int column);

    QAccessibleInterface *m_grid;
};

/// A cell of an AccessibleTable.
class AccessibleCell : public QAccessibleTableCellInterface
{
public:
    explicit AccessibleCell(QAccessibleInterface *cell)
        : m_cell(cell)
    {
    }

    /// Null when the cell is not in a grid.
    static QAccessibleInterface *tableOf(QAccessibleInterface *cell);

    int rowIndex() const override;
    int columnIndex() const override { return m_cell->object()->property("column").toInt(); }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    bool isSelected() const override { return m_cell->state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    QAccessibleInterface *table() const override { return tableOf(m_cell); }

private:
    QAccessibleInterface *m_cell;
};

} // namespace zavo
