#include "app/controls/TextExtent.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace zavo {

namespace {

/// How long one call lays paragraphs out, so that the view keeps up while a long text is first measured.
constexpr qint64 budgetMs = 15;

/// Whether two options lay lines out to the same height; the alignment moves them only sideways. The direction does
/// not: mixed text breaks into lines otherwise as its paragraph runs the other way.
bool sameHeights(const QTextOption &one, const QTextOption &other)
{
    return one.wrapMode() == other.wrapMode() && one.flags() == other.flags()
           && one.useDesignMetrics() == other.useDesignMetrics() && one.tabStopDistance() == other.tabStopDistance()
           && one.textDirection() == other.textDirection();
}

/// Calls each paragraph of a text, from its start, until told to stop.
template<typename Each>
void forEachParagraph(QStringView text, Each each)
{
    qsizetype from = 0;
    while (from <= text.size()) {
        const qsizetype end = text.indexOf(u'\n', from);
        const qsizetype to = end < 0 ? text.size() : end;
        if (!each(from, text.sliced(from, to - from)))
            return;
        from = to + 1;
    }
}

} // namespace

void TextExtent::follow(const QTextDocument &like, Qt::LayoutDirection direction)
{
    QTextOption option = like.defaultTextOption();
    option.setTextDirection(direction);
    if (like.defaultFont() == m_font && sameHeights(option, m_option) && like.textWidth() == m_width
        && like.documentMargin() == m_margin)
        return;
    m_font = like.defaultFont();
    m_option = option;
    m_width = like.textWidth();
    m_margin = like.documentMargin();
    m_measure.setDefaultFont(m_font);
    m_measure.setDefaultTextOption(m_option);
    m_measure.setDocumentMargin(m_margin);
    m_measure.setTextWidth(m_width);
    m_heights.clear();
    const QFontMetricsF metrics(m_font);
    m_lineHeight = metrics.height();
    m_characterWidth = std::max(1.0, metrics.averageCharWidth());
}

double TextExtent::heightOf(QStringView paragraph, bool &isPending)
{
    const size_t key = qHash(paragraph);
    if (const auto found = m_heights.constFind(key); found != m_heights.cend())
        return *found;
    if (paragraph.size() <= longestMeasured) {
        if (m_spent.elapsed() < budgetMs) {
            m_measure.setPlainText(paragraph.toString());
            const double height = m_measure.documentLayout()->blockBoundingRect(m_measure.firstBlock()).height();
            m_heights.insert(key, height);
            return height;
        }
        isPending = true;
    }
    const double perLine = std::max(1.0, std::floor(std::max(0.0, m_width - 2 * m_margin) / m_characterWidth));
    return m_lineHeight * std::max(1.0, std::ceil(double(paragraph.size()) / perLine));
}

void TextExtent::keep(const QTextDocument &laidOut)
{
    follow(laidOut, m_option.textDirection());
    const QAbstractTextDocumentLayout *layout = laidOut.documentLayout();
    for (QTextBlock block = laidOut.firstBlock(); block.isValid(); block = block.next()) {
        if (block.layout() && block.layout()->lineCount() > 0 && block.textDirection() == m_option.textDirection())
            m_heights.insert(qHash(QStringView(block.text())), layout->blockBoundingRect(block).height());
    }
}

TextExtent::Outside TextExtent::outside(QStringView text, qsizetype start, qsizetype end, const QTextDocument &like,
                                        Qt::LayoutDirection direction)
{
    follow(like, direction);
    m_spent.start();
    Outside outside;
    // The paragraphs of each side, without the line end that parts the window from them.
    const auto add = [&](QStringView side, double &sum) {
        forEachParagraph(side, [&](qsizetype, QStringView paragraph) {
            sum += heightOf(paragraph, outside.isPending);
            return true;
        });
    };
    // A window's edge can cut a paragraph longer than the window reaches, which breaks into lines otherwise than its
    // parts: the side stands for what the whole paragraph adds to the window's part, so that the whole comes out as
    // tall as it would. A paragraph cut at both edges adds its head before the window, laid out alone, and the rest
    // after it.
    const auto paragraphAround = [&](qsizetype place) {
        const qsizetype lineEnd = text.indexOf(u'\n', place);
        return std::pair(text.first(place).lastIndexOf(u'\n') + 1, lineEnd < 0 ? text.size() : lineEnd);
    };
    const bool cutsStart = start > 0 && text[start - 1] != u'\n';
    const bool cutsEnd = end < text.size() && text[end] != u'\n';
    const auto [headFrom, headTo] = cutsStart ? paragraphAround(start) : std::pair(start, start);
    const auto [tailFrom, tailTo] = cutsEnd ? paragraphAround(end) : std::pair(end, end);
    const bool inOne = cutsStart && cutsEnd && headFrom == tailFrom;
    const auto height = [&](qsizetype from, qsizetype to) {
        return heightOf(text.sliced(from, to - from), outside.isPending);
    };
    if (headFrom > 0)
        add(text.first(headFrom - 1), outside.before);
    if (cutsStart) {
        outside.before +=
            inOne ? height(headFrom, start) : std::max(0.0, height(headFrom, headTo) - height(start, headTo));
    }
    if (cutsEnd) {
        const double head = inOne ? height(headFrom, start) : 0;
        outside.after += std::max(0.0, height(tailFrom, tailTo) - height(std::max(tailFrom, start), end) - head);
    }
    if (tailTo < text.size())
        add(text.sliced(tailTo + 1), outside.after);
    return outside;
}

qsizetype TextExtent::placeAt(QStringView text, double height, const QTextDocument &like, Qt::LayoutDirection direction)
{
    follow(like, direction);
    m_spent.start();
    bool isPending = false;
    qsizetype found = 0;
    double top = 0;
    forEachParagraph(text, [&](qsizetype place, QStringView paragraph) {
        const double paragraphHeight = heightOf(paragraph, isPending);
        found = place;
        if (top + paragraphHeight > height && paragraph.size() > longestMeasured && paragraphHeight > 0)
            found += qsizetype(std::clamp((height - top) / paragraphHeight, 0.0, 1.0) * double(paragraph.size()));
        top += paragraphHeight;
        return top <= height;
    });
    return found;
}

qsizetype TextExtent::lineStartAt(QStringView paragraph, qsizetype place, const QTextDocument &like,
                                  Qt::LayoutDirection direction)
{
    if (paragraph.size() > longestMeasured)
        return place;
    follow(like, direction);
    m_measure.setPlainText(paragraph.toString());
    const QTextBlock block = m_measure.firstBlock();
    // Asking for the block's measure lays it out.
    m_measure.documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(int(place));
    return line.isValid() ? line.textStart() : place;
}

} // namespace zavo
