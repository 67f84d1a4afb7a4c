/*
 * Turns a pixel scroll position into a column and offset and back, reading the sizes at each call,
 * so that a Place still fits after widths change.
 */
#include "app/models/DataGridScrolling.h"

#include <algorithm>

namespace zavo {

bool DataGridScrolling::shows(int column) const
{
    return m_sizes.left(column + 1) > m_scrollX + m_sizes.width(0) && m_sizes.left(column) < m_scrollX + m_viewWidth;
}

DataGridScrolling::Place DataGridScrolling::place() const
{
    if (m_sizes.count() < 2)
        return {};
    const int edge = int(m_scrollX) + m_sizes.width(0);
    int column = 1;
    while (column < m_sizes.count() - 1 && m_sizes.left(column + 1) <= edge)
        ++column;
    return {.firstInView = column,
            .offset = std::max(0, edge - m_sizes.left(column)),
            .isAtEnd = m_scrollX > 0 && m_scrollX >= m_sizes.left(m_sizes.count()) - m_viewWidth};
}

std::optional<qreal> DataGridScrolling::scrollXFor(Place place) const
{
    if (m_sizes.count() < 2 || place.firstInView == 0)
        return std::nullopt;
    const int column = std::min(place.firstInView, m_sizes.count() - 1);
    const int lastStart = std::max(0, m_sizes.left(m_sizes.count()) - m_viewWidth);
    // With widths 100, 80 and 80 in a view of 150, a scroll of 100 gives column 2 and offset 20,
    // and here 180 - 100 + 20 = 100 again. The cap keeps a narrowed column in view.
    const int start = m_sizes.left(column) - m_sizes.width(0) + std::min(place.offset, m_sizes.width(column) - 1);
    return place.isAtEnd ? lastStart : std::clamp(start, 0, lastStart);
}

qreal DataGridScrolling::scrollXShowing(int column) const
{
    const qreal showsEnd = m_sizes.left(column + 1) - m_viewWidth;
    const qreal showsStart = m_sizes.left(column) - m_sizes.width(0);
    // The start wins where the column is wider than the room beside the frozen one.
    return std::min(std::max(m_scrollX, showsEnd), showsStart);
}

} // namespace zavo
