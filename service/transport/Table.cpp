/*
 * Stores the cells of a table as flat runs of entries, with a Place for each row that says which
 * run and which stretch of it are the row's. Rows come in one by one through startRow and addCell,
 * or as a whole Part through append; Row then reads cells by position, after findColumn has turned
 * a name into one. Texts are referred to, not copied, so they must outlive the table.
 */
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

void Table::startRow()
{
    // A run ends between rows, once it is long enough that copying it as it grows would take a while.
    constexpr std::size_t runLength = 16 * 1024;
    // Only here is a run ended, so a row never spans two; a run may pass the limit by the rest of
    // its last row.
    if (m_runs.empty() || m_runs.back().size() >= runLength)
        m_runs.emplace_back();
    const auto start = quint32(m_runs.back().size());
    m_rows.push_back({quint32(m_runs.size() - 1), start, start});
}

void Table::addCell(std::string_view column, Cell::Kind kind, std::string_view content)
{
    // Needs a startRow before it. The number of cells that the row has so far serves as the guess
    // for the column's place.
    Place &row = m_rows.back();
    auto position = positionOf(column, row.end - row.start);
    if (!position) {
        position = m_columns.size();
        m_columnPositions.emplace(column, *position);
        m_columns.push_back(column);
    }
    m_runs.back().push_back({content.data(), quint32(content.size()), quint32(*position), kind});
    ++row.end;
}

// With columns a, b, c, a row holding only a and c asks for c at place 1, finds b there and goes
// on to the map, which gives 2.
std::optional<std::size_t> Table::positionOf(std::string_view column, std::size_t place) const
{
    // Nearly always a row has the columns of the first, in their order.
    if (place < m_columns.size() && m_columns[place] == column)
        return place;
    if (const auto known = m_columnPositions.find(column); known != m_columnPositions.end())
        return known->second;
    return std::nullopt;
}

void Table::Part::reserve(std::size_t rows, std::size_t cellsARow)
{
    m_rowStarts.reserve(rows);
    m_entries.reserve(rows * cellsARow);
}

void Table::Part::startRow()
{
    m_rowStarts.push_back(m_entries.size());
}

bool Table::Part::addCell(const Table &table, std::string_view column, Cell::Kind kind, std::string_view content)
{
    // Only reads the table, so several parts can be filled at once as long as nobody adds a column
    // meanwhile.
    const auto position = table.positionOf(column, m_entries.size() - m_rowStarts.back());
    if (!position)
        return false;
    m_entries.push_back({content.data(), quint32(content.size()), quint32(*position), kind});
    return true;
}

void Table::append(Part part)
{
    // The part becomes a run of its own, so its row starts hold unchanged as offsets. Starts 0, 3
    // with 5 entries give the rows 0 to 3 and 3 to 5.
    const auto run = quint32(m_runs.size());
    for (std::size_t row = 0; row < part.m_rowStarts.size(); ++row) {
        const std::size_t end = row + 1 < part.m_rowStarts.size() ? part.m_rowStarts[row + 1] : part.m_entries.size();
        m_rows.push_back({run, quint32(part.m_rowStarts[row]), quint32(end)});
    }
    m_runs.push_back(std::move(part.m_entries));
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
    const Place &place = m_rows[index];
    const Entry *run = m_runs[place.run].data();
    return {*this, run + place.start, run + place.end};
}

std::optional<std::size_t> Table::findColumn(std::string_view name) const
{
    // Misses are remembered too, so the columns must be complete before the first lookup. As this
    // const method writes to the list, two threads must not look up in one table at once.
    for (const auto &[asked, position] : m_lookups) {
        if (asked == name)
            return position;
    }

    std::optional<std::size_t> position;
    if (const auto exact = m_columnPositions.find(name); exact != m_columnPositions.end())
        position = exact->second;
    // Without an exact match, the first column in order that differs only in case is taken.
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
    const bool isInPlace = position < std::size_t(m_end - m_first) && m_first[position].column == position;
    // Starts at the cell itself when it is in place, else searches the row from its first entry.
    for (const Table::Entry *entry = isInPlace ? m_first + position : m_first; entry != m_end; ++entry) {
        if (entry->column == position)
            return {entry->kind, {entry->content, entry->size}, m_table.m_columns[position]};
    }
    return {Cell::Kind::Null, {}, m_table.m_columns[position]};
}

} // namespace zavo
