#include "app/controls/TextWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zavo::test {

TEST(TextWindowTest, EditsOfTheWindowAndOfAllOfItGoIntoTheWholeText)
{
    const QString word(100'000, u'w');
    TextWindow window;
    ASSERT_TRUE(window.reset(word));
    EXPECT_FALSE(window.reset(word));
    EXPECT_EQ(window.start(), 0);
    EXPECT_EQ(window.piece().size(), TextWindow::reach);

    const int anchor = window.centreOn(50'000, 49'000);
    EXPECT_EQ(window.start() + anchor, 49'000);
    window.edit(window.piece().replace(anchor, 1, "ab"));
    EXPECT_EQ(window.text(), word.first(49'000) + "ab" + word.sliced(49'001));
    EXPECT_TRUE(window.windowed());

    window.selectAll();
    window.edit("x");
    EXPECT_EQ(window.text(), "x");
    EXPECT_FALSE(window.windowed());
}

TEST(TextWindowTest, AWindowNeitherSplitsACharacterNorStartsInsideALineThatFitsIt)
{
    QString text;
    for (int line = 0; line < 3'000; ++line)
        text += QString(9, u'a') + "\n";
    text += QString(20'000, QChar(0xD83D)).replace(QChar(0xD83D), QString::fromUtf16(u"\U0001F600"));
    TextWindow window;
    window.reset(text);

    window.centreOn(20'000, 20'000);
    EXPECT_TRUE(window.start() == 0 || text[window.start() - 1] == u'\n');
    for (const int place : {35'001, 35'002, 50'001}) {
        window.centreOn(place, place);
        const QString piece = window.piece();
        EXPECT_FALSE(piece.front().isLowSurrogate() || piece.back().isHighSurrogate()) << place;
        EXPECT_EQ(text.sliced(window.start(), piece.size()), piece);
    }
}

TEST(TextWindowTest, ASelectionTooLongForAWindowIsDroppedToItsCursor)
{
    TextWindow window;
    window.reset(QString(200'000, u'w'));
    const int anchor = window.centreOn(150'000, 10'000);
    EXPECT_EQ(window.start() + anchor, 150'000);
    EXPECT_GT(window.start(), 100'000);
}

} // namespace zavo::test
