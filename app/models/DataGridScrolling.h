#pragma once

#include "app/models/DataGridSizes.h"

#include <QtGlobal>

#include <optional>

namespace zavo {

/// How far a DataGrid is scrolled across its columns, and where to scroll to. The frozen first column never moves:
/// the others scroll past its right edge.
class DataGridScrolling
{
public:
    /// Where the user has scrolled to, in columns: new figures in the same columns keep it.
    struct Place
    {
        int firstInView = 0; ///< The first that is not frozen, and how far it is scrolled past.
        int offset = 0;
        bool isAtEnd = false;
    };

    DataGridScrolling(const DataGridSizes &sizes, int viewWidth, qreal scrollX)
        : m_sizes(sizes)
        , m_viewWidth(viewWidth)
        , m_scrollX(scrollX)
    {
    }

    /// Whether any of a column that scrolls is in view.
    bool shows(int column) const;
    Place place() const;
    /// Nothing while there is no place to go back to.
    std::optional<qreal> scrollXFor(Place place) const;
    /// The least scrolling that brings a column that scrolls into view.
    qreal scrollXShowing(int column) const;

private:
    const DataGridSizes &m_sizes;
    int m_viewWidth;
    qreal m_scrollX;
};

} // namespace zavo
