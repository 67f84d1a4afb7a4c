#include "service/transport/Table.h"

#include "service/Resources/Lang.h"
#include "service/transport/Failure.h"

namespace zavo {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void Table::addCell(std::string_view column, Cell::Kind kind, std::string_view content)
{
    // Nearly always a row has the columns of the first, in their order.
    std::size_t position = m_entries.size() - m_rowStarts.back();
    if (position >= m_columns.size() || m_columns[position] != column) {
        const auto [known, isNew] = m_columnPositions.try_emplace(column, m_columns.size());
        if (isNew)
            m_columns.push_back(column);
        position = known->second;
    }
    m_entries.push_back({content.data(), quint32(content.size()), quint32(position), kind});
}

QStringList Table::columnNames() const
{
    QStringList names;
    for (const std::string_view column : m_columns)
        names.append(toQString(column));
    return names;
}

Row Table::row(std::size_t index) const
{
    if (index >= rowCount())
        throw Error(Lang::ReplyTooFewRows());
    const std::size_t end = index + 1 < rowCount() ? m_rowStarts[index + 1] : m_entries.size();
    return {*this, m_rowStarts[index], end};
}

std::optional<std::size_t> Table::findColumn(std::string_view name) const
{
    for (const auto &[asked, position] : m_lookups) {
        if (asked == name)
            return position;
    }

    std::optional<std::size_t> position;
    if (const auto exact = m_columnPositions.find(name); exact != m_columnPositions.end())
        position = exact->second;
    for (std::size_t index = 0; !position && index < m_columns.size(); ++index) {
        if (toQString(m_columns[index]).compare(toQString(name), Qt::CaseInsensitive) == 0)
            position = index;
    }
    m_lookups.emplace_back(name, position);
    return position;
}

Cell Row::operator[](std::string_view column) const
{
    const auto position = m_table.findColumn(column);
    if (!position)
        throw Error(Lang::ReplyLacksColumn().arg(toQString(column)));
    return at(*position);
}

Cell Row::at(std::size_t position) const
{
    if (position >= m_table.m_columns.size())
        throw Error(Lang::ReplyTooFewColumns());

    // Nearly always the cell stands in its column's place.
    const auto &entries = m_table.m_entries;
    const bool isInPlace = m_start + position < m_end && entries[m_start + position].column == position;
    for (std::size_t index = isInPlace ? m_start + position : m_start; index < m_end; ++index) {
        if (const Table::Entry &entry = entries[index]; entry.column == position)
            return {entry.kind, {entry.content, entry.size}, m_table.m_columns[position]};
    }
    return {Cell::Kind::Null, {}, m_table.m_columns[position]};
}

} // namespace zavo
