/*
 * Keeps a list model of only the columns that need a cell, and tells the view where each lies. A
 * change of the source's columns or of the density measures the widths anew, which leads on to the
 * layout and then to the choice of needed columns; a new view width enters at the layout, and
 * scrolling only at the choice. The scroll position is not set here: a signal asks the view for
 * it.
 */
#include "app/models/DataGridColumns.h"

#include <algorithm>
#include <utility>

namespace zavo {

DataGridColumns::DataGridColumns(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(this, &DataGridColumns::densityChanged, this, &DataGridColumns::measure);
    connect(this, &DataGridColumns::viewWidthChanged, this, &DataGridColumns::layOut);
    connect(this, &DataGridColumns::scrollXChanged, this, &DataGridColumns::makeNeededColumns);
}

void DataGridColumns::setSource(DataGridModel *source)
{
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    if (source) {
        // The place must be taken before the rows reset, since the view scrolls back then; the
        // next measure uses it up.
        connect(source, &DataGridModel::modelAboutToBeReset, this,
                [this] { m_placeBeforeReset = scrolling().place(); });
        connect(source, &DataGridModel::columnsChanged, this, &DataGridColumns::measure);
    }
    measure();
    emit sourceChanged();
}

void DataGridColumns::select(int column)
{
    // With no columns the clamp below would have an upper bound of -1, under its lower one.
    if (m_columns.isEmpty())
        return;
    m_current = std::clamp(column, 0, m_sizes.count() - 1);
    makeNeededColumns();
    emit currentChanged();
    if (m_current > 0)
        emit scrollRequested(scrolling().scrollXShowing(m_current));
}

void DataGridColumns::resize(int column, int width)
{
    m_sizes.resize(column, width);
    layOut();
}

bool DataGridColumns::handleKey(int key, int modifiers)
{
    constexpr int resizeStep = 16;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int direction = key == Qt::Key_Left ? -1 : 1;
        if (modifiers & Qt::ShiftModifier)
            resize(m_current, m_sizes.width(m_current) + direction * resizeStep);
        else
            select(m_current + direction);
        return true;
    }
    if (key == Qt::Key_Home) {
        select(0);
        // Selecting column 0 asks for no scrolling itself, so it is asked for here.
        emit scrollRequested(0);
    } else if (key == Qt::Key_End) {
        select(m_sizes.count() - 1);
    } else {
        return false;
    }
    // With Ctrl, Home and End are still to move the row as well, so the caller gets false.
    return !(modifiers & Qt::ControlModifier);
}

QVariant DataGridColumns::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = m_made[index.row()];
    switch (role) {
    case ColumnRole:
        return column;
    case CaptionRole:
        return m_columns[column].caption;
    case StartRole:
        return m_sizes.left(column);
    case ExtentRole:
        return m_sizes.width(column);
    case IsAmountRole:
        return bool(m_columns[column].amount);
    case BackgroundRole:
        return m_columns[column].background;
    default:
        return {};
    }
}

QHash<int, QByteArray> DataGridColumns::roleNames() const
{
    return {{ColumnRole, "column"}, {CaptionRole, "caption"},   {StartRole, "start"},
            {ExtentRole, "extent"}, {IsAmountRole, "isAmount"}, {BackgroundRole, "background"}};
}

void DataGridColumns::measure()
{
    if (!m_source)
        return;
    const bool keepsColumns = m_columns.size() == m_source->columns().size();
    // Read before m_sizes changes, as the place is found from the old widths. One saved at a row
    // reset takes precedence.
    const auto kept = std::exchange(m_placeBeforeReset, std::nullopt).value_or(scrolling().place());
    if (!keepsColumns)
        beginResetModel();
    m_columns = m_source->columns();
    m_sizes.measure(*m_source, m_density);
    if (!keepsColumns) {
        // The entries number the old columns, so none carries over; layOut then inserts those
        // needed.
        m_made.clear();
        m_current = 0;
        endResetModel();
        emit currentChanged();
    }
    layOut();
    if (!keepsColumns)
        return;
    if (const auto scrollX = scrolling().scrollXFor(kept))
        emit scrollRequested(*scrollX);
}

void DataGridColumns::layOut()
{
    m_sizes.setViewWidth(m_viewWidth);
    if (!m_made.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1));
    makeNeededColumns();
    emit sizesChanged();
}

bool DataGridColumns::isNeeded(int column) const
{
    return column == 0 || column == m_current || scrolling().shows(column);
}

void DataGridColumns::makeNeededColumns()
{
    // Walks the columns beside m_made, which stays in ascending order, with place at the next made
    // one. If 0, 3 and 4 are made and 0, 4 and 5 needed, 3 is removed at place 1, 4 is then found
    // there, and 5 goes in at place 2.
    int place = 0;
    for (int column = 0; column < m_sizes.count(); ++column) {
        const bool isMade = m_made.value(place, -1) == column;
        const bool needed = isNeeded(column);
        if (needed && !isMade) {
            beginInsertRows({}, place, place);
            m_made.insert(place, column);
            endInsertRows();
        } else if (isMade && !needed) {
            beginRemoveRows({}, place, place);
            m_made.remove(place);
            endRemoveRows();
        }
        if (needed)
            ++place;
    }
}

} // namespace zavo
