#include "app/controls/TextExtent.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace zavo::test {

namespace {

QString paragraphs(int count)
{
    QString text;
    for (int paragraph = 0; paragraph < count; ++paragraph)
        text += QString("customer order margin ").repeated(paragraph % 13) + "sales\n";
    return text + "end";
}

void layOutAsAnEditor(QTextDocument &document, const QString &text, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    QFont font("Sans Serif");
    font.setPixelSize(15);
    document.setDefaultFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
    document.setTextWidth(300);
    document.setPlainText(text);
}

double topOf(const QTextDocument &document, int blockNumber)
{
    return document.documentLayout()->blockBoundingRect(document.findBlockByNumber(blockNumber)).top();
}

/// What stands outside a window once all of it is measured, however many calls that takes.
TextExtent::Outside measured(TextExtent &extent, const QString &text, qsizetype start, qsizetype end,
                             const QTextDocument &window, Qt::LayoutDirection direction)
{
    TextExtent::Outside outside = extent.outside(text, start, end, window, direction);
    for (int call = 0; outside.isPending && call < 1'000; ++call)
        outside = extent.outside(text, start, end, window, direction);
    return outside;
}

} // namespace

/// What stands outside a window measures as the whole text's document lays it out, however many calls it takes.
TEST(TextExtentTest, MeasuresWhatStandsOutsideAWindowAsTheWholeDocumentLaysItOut)
{
    const QString text = paragraphs(400);
    QTextDocument whole;
    layOutAsAnEditor(whole, text);
    const QTextBlock first = whole.findBlockByNumber(100);
    const QTextBlock last = whole.findBlockByNumber(150);
    const qsizetype start = first.position();
    const qsizetype end = last.position() + last.length() - 1;
    QTextDocument window;
    layOutAsAnEditor(window, text.sliced(start, end - start));

    TextExtent extent;
    const TextExtent::Outside outside = measured(extent, text, start, end, window, Qt::RightToLeft);
    ASSERT_FALSE(outside.isPending);
    EXPECT_DOUBLE_EQ(outside.before, topOf(whole, 100) - topOf(whole, 0));
    EXPECT_DOUBLE_EQ(outside.after, whole.documentLayout()->documentSize().height() - 2 * whole.documentMargin()
                                        - (topOf(whole, 151) - topOf(whole, 0)));
    EXPECT_EQ(extent.placeAt(text, topOf(whole, 200) - topOf(whole, 0) + 1, window, Qt::LeftToRight),
              whole.findBlockByNumber(200).position());
}

/// A window that ends or starts inside a paragraph longer than it reaches: the whole stands as tall as the whole
/// document, which lays that paragraph out in one.
TEST(TextExtentTest, MeasuresAParagraphThatAWindowCutsAsAWhole)
{
    const QString text =
        paragraphs(40) + "\n" + QString("alder finch espresso beans ").repeated(200) + "\n" + paragraphs(40);
    QTextDocument whole;
    layOutAsAnEditor(whole, text);
    const double height = whole.documentLayout()->documentSize().height() - 2 * whole.documentMargin();
    const qsizetype paragraph = whole.findBlockByNumber(41).position();
    const struct
    {
        qsizetype start;
        qsizetype end;
    } windows[] = {{whole.findBlockByNumber(20).position(), paragraph + 2'001},
                   {paragraph + 1'500, whole.findBlockByNumber(60).position() - 1},
                   {paragraph + 1'500, paragraph + 3'001}};
    for (const auto &[start, end] : windows) {
        QTextDocument window;
        layOutAsAnEditor(window, text.sliced(start, end - start));
        TextExtent extent;
        const TextExtent::Outside outside = measured(extent, text, start, end, window, Qt::LeftToRight);
        ASSERT_FALSE(outside.isPending);
        const double shown = window.documentLayout()->documentSize().height() - 2 * window.documentMargin();
        EXPECT_DOUBLE_EQ(outside.before + shown + outside.after, height) << start << " to " << end;
    }
}

/// Mixed text with pictographs breaks into lines of other heights as its paragraph runs right to left: a window whose
/// own text starts in Latin is measured in the direction of the whole, which starts in Hebrew.
TEST(TextExtentTest, MeasuresInTheWholeTextsDirection)
{
    const QString hebrew = QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    const QString arabic = QString::fromUtf16(u"\u0645\u0628\u064A\u0639\u0627\u062A");
    const QString mixed =
        QString::fromUtf16(u"%1 Stra\u00DFe a 1,250.75 %1 margin the order ZAVO Stra\u00DFe 1,250.75 "
                           u"\U0001F629\U0001F4C8 %2 the Q3 %1 order ann\u00E9e customer "
                           u"\U0001F60E\U0001F4C8 Stra\u00DFe %2 order ZAVO ZAVO \U0001F611\U0001F4C8 "
                           u"ZAVO order %2 Stra\u00DFe ann\u00E9e margin ")
            .arg(arabic, hebrew);
    const QString text = hebrew + "\nsales\n" + QStringList(20, mixed).join('\n');
    QTextDocument whole;
    layOutAsAnEditor(whole, text, Qt::RightToLeft);
    whole.setTextWidth(456);
    const qsizetype start = whole.findBlockByNumber(1).position();
    const qsizetype end = whole.findBlockByNumber(2).position() - 1;
    QTextDocument window;
    layOutAsAnEditor(window, text.sliced(start, end - start));
    window.setTextWidth(456);

    TextExtent extent;
    const TextExtent::Outside outside = measured(extent, text, start, end, window, Qt::RightToLeft);
    ASSERT_FALSE(outside.isPending);
    EXPECT_DOUBLE_EQ(outside.after, whole.documentLayout()->documentSize().height() - 2 * whole.documentMargin()
                                        - (topOf(whole, 2) - topOf(whole, 0)));
}

/// One word too long to lay out at once is reckoned from its length, and leaves nothing for a later call.
TEST(TextExtentTest, ReckonsAParagraphTooLongToLayOutAtOnce)
{
    const QString text = "start\n" + QString(TextExtent::longestMeasured + 1, u'w');
    QTextDocument window;
    layOutAsAnEditor(window, "start");

    const TextExtent::Outside outside = TextExtent().outside(text, 0, 5, window, Qt::LeftToRight);
    EXPECT_FALSE(outside.isPending);
    EXPECT_GT(outside.after, 300);
}

} // namespace zavo::test
