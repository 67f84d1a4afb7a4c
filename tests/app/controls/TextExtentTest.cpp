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

void layOutAsAnEditor(QTextDocument &document, const QString &text)
{
    document.setDefaultFont(QFont("Arial", 11));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(300);
    document.setPlainText(text);
}

double topOf(const QTextDocument &document, int blockNumber)
{
    return document.documentLayout()->blockBoundingRect(document.findBlockByNumber(blockNumber)).top();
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
    TextExtent::Outside outside = extent.outside(text, start, end, window);
    for (int call = 0; outside.isPending && call < 1'000; ++call)
        outside = extent.outside(text, start, end, window);
    ASSERT_FALSE(outside.isPending);
    EXPECT_DOUBLE_EQ(outside.before, topOf(whole, 100) - topOf(whole, 0));
    EXPECT_DOUBLE_EQ(outside.after, whole.documentLayout()->documentSize().height() - 2 * whole.documentMargin()
                                        - (topOf(whole, 151) - topOf(whole, 0)));
    EXPECT_EQ(extent.paragraphAt(text, topOf(whole, 200) - topOf(whole, 0) + 1, window),
              whole.findBlockByNumber(200).position());
}

/// One word too long to lay out at once is reckoned from its length, and leaves nothing for a later call.
TEST(TextExtentTest, ReckonsAParagraphTooLongToLayOutAtOnce)
{
    const QString text = "start\n" + QString(TextExtent::longestMeasured + 1, u'w');
    QTextDocument window;
    layOutAsAnEditor(window, "start");

    const TextExtent::Outside outside = TextExtent().outside(text, 0, 5, window);
    EXPECT_FALSE(outside.isPending);
    EXPECT_GT(outside.after, 300);
}

} // namespace zavo::test
