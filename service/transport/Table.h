#pragma once

#include "service/transport/Cell.h"

#include <QList>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zavo {

class Row;

/// A table of a reply, with rows and columns in the reply's order. It refers to the texts that its Reply holds.
class Table
{
    // Only the cells that the reply has are stored: rows of ever new columns cannot blow up into a square.
    struct Entry
    {
        const char *content;
        quint32 size;
        quint32 column : 29;
        Cell::Kind kind : 3;
    };

public:
    explicit Table(std::string_view name)
        : m_name(name)
    {
    }

    void startRow();
    void addCell(std::string_view column, Cell::Kind kind, std::string_view content);

    /// Rows read apart from their table, as on another thread, to be added to it in order.
    class Part
    {
    public:
        void reserve(std::size_t rows, std::size_t cellsARow);
        void startRow();
        /// False when the table lacks the column: only the table itself may add one.
        bool addCell(const Table &table, std::string_view column, Cell::Kind kind, std::string_view content);

    private:
        friend class Table;
        std::vector<Table::Entry> m_entries;
        std::vector<std::size_t> m_rowStarts;
    };
    void append(Part part);

    std::string_view name() const { return m_name; }
    QStringList columnNames() const;
    std::size_t columnCount() const { return m_columns.size(); }
    std::size_t rowCount() const { return m_rows.size(); }
    /// Throws an Error when there is no such row.
    Row row(std::size_t index) const;

    /// Makes a record of each row. When a conversion throws, the list keeps the records before it.
    template<typename Record, typename Convert>
    void appendTo(QList<Record> &records, Convert convert) const;

private:
    friend class Row;

    /// Where the rows lie: a row's entries stand together in one run.
    struct Place
    {
        quint32 run;
        quint32 start;
        quint32 end;
    };

    std::optional<std::size_t> findColumn(std::string_view name) const;
    /// Where a row's cell of that name goes, if the table has the column. The place is where it nearly always is.
    std::optional<std::size_t> positionOf(std::string_view column, std::size_t place) const;

    std::string_view m_name;
    std::vector<std::string_view> m_columns;
    std::unordered_map<std::string_view, std::size_t> m_columnPositions;
    /// In runs of limited length, since one vector would copy megabytes as it grows.
    std::vector<std::vector<Entry>> m_runs;
    std::vector<Place> m_rows;
    /// Every row is asked for the same few names.
    mutable std::vector<std::pair<std::string, std::optional<std::size_t>>> m_lookups;
};

/// A row of a Table. A column that only other rows have reads as null; one that the table lacks throws an Error.
class Row
{
public:
    /// By its exact name first, then without regard to case.
    Cell operator[](std::string_view column) const;
    Cell at(std::size_t position) const;
    bool hasColumn(std::string_view column) const { return m_table.findColumn(column).has_value(); }

private:
    friend class Table;

    Row(const Table &table, const Table::Entry *first, const Table::Entry *end)
        : m_table(table)
        , m_first(first)
        , m_end(end)
    {
    }

    const Table &m_table;
    const Table::Entry *m_first;
    const Table::Entry *m_end;
};

template<typename Record, typename Convert>
void Table::appendTo(QList<Record> &records, Convert convert) const
{
    records.reserve(records.size() + qsizetype(rowCount()));
    for (std::size_t index = 0; index < rowCount(); ++index)
        records.append(convert(row(index)));
}

} // namespace zavo
