#pragma once

#include <QFont>
#include <QList>

#include <optional>

namespace zavo {

class DataGridModel;

/// How wide the columns of a DataGrid are, and how high its rows. The first column is the frozen one.
class DataGridSizes
{
public:
    /// Between a text and the left and right of its cell: the padding, and room for the frame of the current cell.
    static constexpr int sidePadding = 6;
    /// Between a text and the top and bottom of its cell.
    static constexpr int endPadding = 2;
    /// The line under each row.
    static constexpr int rowRule = 1;
    static QFont font() { return {"Arial", 10}; }
    static QFont captionFont() { return {"Arial", 10, QFont::Bold}; }

    /// The widths that the user has set stay, as long as the number of columns does.
    void measure(const DataGridModel &model, qreal density);
    void setViewWidth(int width) { m_viewWidth = width; }
    void resize(int column, int width) { m_columns[column].chosen = width; }

    int count() const { return int(m_columns.size()); }
    int width(int column) const;
    /// For the column after the last, the width of them all.
    int left(int column) const;
    int rowHeight() const;

private:
    struct Column
    {
        int content = 0; ///< Holds the widest cell on one line.
        int least = 0;
        int natural = 0;
        std::optional<int> chosen;
    };

    /// Device pixels as the window's own units.
    int scaled(int pixels) const;

    QList<Column> m_columns;
    qreal m_density = 1;
    int m_lineHeight = 0;
    int m_viewWidth = 0;
};

} // namespace zavo
