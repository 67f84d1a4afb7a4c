#include "app/models/DataGridSizes.h"

#include "app/models/DataGridModel.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zavo {
namespace {

/// How narrow a column of text may be made: its words wrap.
constexpr int narrowestText = 40;
/// Beyond its widest cell, what a column of no set width has, so that its texts do not touch.
constexpr int naturalRoom = 10;
/// The differences between measuring a text and drawing it.
constexpr int measuringSlack = 2;
/// How much of the grid the frozen column may take: as it comes, or as the user has set it.
constexpr int frozenShareNatural = 40;
constexpr int frozenShareChosen = 75;
/// Words do not fill a line to its end: a wrapped text takes this much more room than its width.
constexpr double wrappingLoss = 1.25;
/// The height of a row in device pixels, unless two lines of text need more.
constexpr int leastRowPixels = 50;
constexpr int greatestRowPixels = 60;

int widthFor(const QStringList &texts, const QFontMetricsF &metrics)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return qCeil(widest) + 2 * DataGridSizes::sidePadding + measuringSlack;
}

} // namespace

void DataGridSizes::measure(const DataGridModel &model, qreal density)
{
    const QFontMetricsF metrics(font());
    const QFontMetricsF captionMetrics(captionFont());
    m_density = density;
    m_lineHeight = qCeil(metrics.lineSpacing());

    if (m_columns.size() != model.columns().size())
        m_columns = QList<Column>(model.columns().size());
    const QList<QStringList> longestTexts = model.longestTexts();
    for (int index = 0; index < count(); ++index) {
        const DataGridColumn &source = model.columns()[index];
        const QStringList &texts = longestTexts[index];
        const int caption = widthFor({source.caption}, captionMetrics);

        Column &column = m_columns[index];
        column.content = widthFor(texts, metrics);
        // A text can wrap, but an amount that lacks digits is another amount.
        column.least = source.amount ? column.content : narrowestText;
        if (source.deviceWidth == 0) {
            column.natural = std::max(column.content, caption) + naturalRoom;
        } else {
            const int longestWord = widthFor(texts.join(u' ').split(u' '), metrics);
            column.natural = std::max({scaled(source.deviceWidth), caption, longestWord});
        }
    }
}

int DataGridSizes::width(int column) const
{
    const Column &sizes = m_columns[column];
    int width = sizes.chosen.value_or(sizes.natural);
    // The frozen column must leave room for those that scroll.
    if (column == 0)
        width = std::min(width, m_viewWidth * (sizes.chosen ? frozenShareChosen : frozenShareNatural) / 100);
    return std::max(width, sizes.least);
}

int DataGridSizes::left(int column) const
{
    int sum = 0;
    for (int before = 0; before < column; ++before)
        sum += width(before);
    return sum;
}

int DataGridSizes::rowHeight() const
{
    int lines = 1;
    for (int column = 0; column < count(); ++column) {
        if (m_columns[column].content > width(column))
            lines = std::max(lines, qCeil(wrappingLoss * m_columns[column].content / width(column)));
    }
    const auto heightOf = [this](int count) { return count * m_lineHeight + 2 * endPadding + rowRule; };
    // On a dense display the greatest height would not hold a second line.
    return std::clamp(heightOf(lines), scaled(leastRowPixels), std::max(scaled(greatestRowPixels), heightOf(2)));
}

int DataGridSizes::scaled(int pixels) const
{
    return int(std::nearbyint(pixels / m_density));
}

} // namespace zavo
