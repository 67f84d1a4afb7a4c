/*
 * Serves rows as positions in the full name list, so a filter swaps only the positions. The names
 * and their index change together in setNames(). The filters end in show(), which resets the
 * model.
 */
#include "app/models/NameSearchModel.h"

#include "app/models/Colours.h"
#include "app/models/RowText.h"

#include <numeric>

namespace zavo {

void NameSearchModel::setNames(IndexedNames names)
{
    beginResetModel();
    m_names = std::move(names);
    // Set within the reset, as old positions may lie past the end of the new names.
    m_rows = allPositions();
    endResetModel();
    emit lettersChanged();
}

void NameSearchModel::showAll()
{
    show(allPositions());
}

void NameSearchModel::showLetter(const QString &letter)
{
    // An empty letter has the initial 0, which failure rows share, so it would find those.
    if (!letter.isEmpty())
        show(m_names.index.withLetter(letter));
}

void NameSearchModel::search(const QString &query)
{
    // An empty query leaves out names without terms, unlike showAll().
    show(m_names.index.matching(query));
}

int NameSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NameSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ListedName &name = m_names.names[positionOf(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return rowText(name.text);
    case DotColorRole:
        return colourOf(name.dotColour, Qt::transparent);
    case TextColorRole:
        return colourOf(name.textColour, Qt::black);
    default:
        return {};
    }
}

QHash<int, QByteArray> NameSearchModel::roleNames() const
{
    return {{NameRole, "name"}, {DotColorRole, "dotColor"}, {TextColorRole, "textColor"}};
}

NameIndex::Positions NameSearchModel::allPositions() const
{
    NameIndex::Positions all(size_t(m_names.names.size()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void NameSearchModel::show(NameIndex::Positions rows)
{
    // Order counts too: the same names in another order still cause a reset.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

} // namespace zavo
