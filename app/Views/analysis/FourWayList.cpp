/*
 * Holds the analysis items and shows a list view those that are in view. ZAVOs keeps the whole
 * list in a fixed order, while m_shown maps each row to a position in it; removals and dragged
 * heights are kept by position as well, so they stay with their item when rows move. After a
 * change to the open groups or the removals, updateRows() must run to bring m_shown into line with
 * isInView().
 */
#include "app/Views/analysis/FourWayList.h"

#include "app/Views/analysis/ItemClass.h"
#include "app/models/Colours.h"
#include "app/models/RowText.h"
#include "app/platform/Platform.h"

#include <QMultiHash>

namespace zavo {

namespace {

/// From a header's code to the codes of its members on the customer page.
const QMultiHash<qint64, qint64> GroupHeaderMap{{951, 145}, {951, 146}, {952, 125}, {953, 61},  {954, 60}, {955, 190},
                                                {956, 201}, {957, 202}, {958, 203}, {959, 204}, {960, 205}};

QColor backColourOf(const ZAVOStrings &item)
{
    // A sort order with a colour of its own wins over the item's BackColour.
    const QColor colour = SortOrderColour(item.SortOrder);
    return colour.isValid() ? colour : colourOf(item.BackColour, Qt::white);
}

QColor textColourOf(const ZAVOStrings &item)
{
    // In a class of two letters the first is the text colour and the last is the class, so "RS" is
    // a strength in red. A class of one letter leaves the item's TextColour in force.
    const QChar ClassColourLetter = item.OppClass.size() == 2 ? item.OppClass.front() : QChar();
    if (ClassColourLetter == u'R')
        return Qt::red;
    if (ClassColourLetter == u'B')
        return Qt::blue;
    return colourOf(item.TextColour, Qt::black);
}

} // namespace

FourWayList::FourWayList(Side side, const Platform &platform)
    : m_codeOffset(side == Side::Product ? ProductCodeOffset : 0)
    , ARROW_RIGHT_SYMBOL(platform.hasTriangleArrows() ? u'⯈' : u'➡')
    , ARROW_DOWN_SYMBOL(platform.hasTriangleArrows() ? u'⯆' : u'⬇')
{
}

void FourWayList::UpdateZAVOList(const QList<ZAVOStrings> &items)
{
    beginResetModel();
    ZAVOs = items;
    m_removed.clear();
    m_heights.clear();
    m_openGroups.clear();
    m_shown.clear();

    QHash<qint64, int> memberCounts;
    // Items outside a group are counted under 0, which is no header's code.
    for (const ZAVOStrings &item : items)
        ++memberCounts[headerOf(item)];
    for (const qint64 header : GroupHeaderMap.uniqueKeys()) {
        // The count is of items, not codes: header 951 has two member codes, but opens if the list
        // holds just one item with either of them.
        if (memberCounts.value(header) == 1)
            m_openGroups.insert(header);
    }
    for (qsizetype position = 0; position < items.size(); ++position) {
        // isInView() reads ZAVOs, m_removed and m_openGroups, so all three must be up to date
        // before this loop.
        if (isInView(position))
            m_shown.append(position);
    }
    endResetModel();
}

void FourWayList::toggleGroup(qint64 header)
{
    // QSet::remove() returns false if the header was not in the set, which means that the group
    // was closed and is now to open.
    if (!m_openGroups.remove(header))
        m_openGroups.insert(header);
    updateRows();
    emit dataChanged(index(0), index(rowCount() - 1), {TextRole, IsOpenRole});
}

void FourWayList::remove(const ZAVOStrings &item)
{
    for (qsizetype position = 0; position < ZAVOs.size(); ++position) {
        const ZAVOStrings &other = ZAVOs.at(position);
        // Items that agree in all three fields are all taken out.
        if (other.Opptype == item.Opptype && other.Prelated == item.Prelated && other.Description == item.Description)
            m_removed.insert(position);
    }
    updateRows();
}

void FourWayList::resizeRow(int row, int height)
{
    // Stored by position rather than row, so the height stays with the item when a group above it
    // opens or closes.
    m_heights[m_shown.at(row)] = height;
    emit dataChanged(index(row), index(row), {RowHeightRole});
}

int FourWayList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant FourWayList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ZAVOStrings &item = itemAt(index.row());
    switch (role) {
    case TextRole:
        return rowText(textOf(item));
    case NameRole:
        return rowText(nameOf(item));
    case IsGroupRole:
        return isGroupHeader(item);
    case IsOpenRole:
        return m_openGroups.contains(item.Opptype);
    case BackColourRole:
        return backColourOf(item);
    case TextColourRole:
        return textColourOf(item);
    case RowHeightRole:
        // Gives 0 for a row that nobody has dragged.
        return m_heights.value(m_shown[index.row()]);
    default:
        return {};
    }
}

QHash<int, QByteArray> FourWayList::roleNames() const
{
    return {{TextRole, "description"},      {NameRole, "name"},
            {IsGroupRole, "isGroup"},       {IsOpenRole, "isOpen"},
            {BackColourRole, "backColour"}, {TextColourRole, "textColour"},
            {RowHeightRole, "rowHeight"}};
}

qint64 FourWayList::headerOf(const ZAVOStrings &item) const
{
    for (auto member = GroupHeaderMap.begin(); member != GroupHeaderMap.end(); ++member) {
        // The offset applies to members, not to headers: 125 on the customer page and 325 on the
        // product page both belong under 952.
        if (item.Opptype == member.value() + m_codeOffset)
            return member.key();
    }
    return 0;
}

bool FourWayList::isInView(qsizetype position) const
{
    const ZAVOStrings &item = ZAVOs[position];
    if (item.Opptype == OpptypeCode::NeverShown + m_codeOffset || m_removed.contains(position))
        return false;
    const qint64 header = headerOf(item);
    // Headers are members of no group, so they get 0 here and stay in view while their group is
    // closed.
    return header == 0 || m_openGroups.contains(header);
}

// Row by row instead of a reset, so that the list keeps its scroll position and its focus.
void FourWayList::updateRows()
{
    int row = 0;
    for (qsizetype position = 0; position < ZAVOs.size(); ++position) {
        // m_shown ascends and row counts the shown items before this position, so the item was in
        // view exactly if its position stands at row. Past the end, -1 matches no position. With
        // m_shown at 0 and 3, opening a group with members 1 and 2 inserts them at rows 1 and 2,
        // and position 3 is then found at row 3.
        const bool wasShown = m_shown.value(row, -1) == position;
        const bool isShown = isInView(position);
        if (isShown && !wasShown) {
            beginInsertRows({}, row, row);
            m_shown.insert(row, position);
            endInsertRows();
        } else if (wasShown && !isShown) {
            beginRemoveRows({}, row, row);
            m_shown.removeAt(row);
            endRemoveRows();
        }
        // After a removal the next item has moved up into this row, so row advances just for items
        // in view.
        row += isShown;
    }
}

QString FourWayList::nameOf(const ZAVOStrings &item) const
{
    QString name = item.Description;
    // The description may come with an arrow already; taking it off here keeps textOf() from
    // showing two.
    if (isGroupHeader(item) && (name.endsWith(ARROW_RIGHT_SYMBOL) || name.endsWith(ARROW_DOWN_SYMBOL)))
        name.chop(1);
    return name;
}

QString FourWayList::textOf(const ZAVOStrings &item) const
{
    if (!isGroupHeader(item))
        return item.Description;
    return nameOf(item) + (m_openGroups.contains(item.Opptype) ? ARROW_DOWN_SYMBOL : ARROW_RIGHT_SYMBOL);
}

} // namespace zavo
