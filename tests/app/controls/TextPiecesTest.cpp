/*
 * Checks how a long text is cut into pieces: split keeps to a given limit and loses nothing, so
 * its pieces join back into the text, while of leaves a short enough text whole and drops a line
 * end where it cuts.
 */
#include "app/controls/TextPieces.h"

#include "tests/support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zavo::test {
namespace {

using testing::ElementsAreArray;

TEST(TextPiecesTest, CutsWhereALineMayBreakAndPutsTheTextBackTogether)
{
    const QString smile = "😀";
    // With a limit of four, "a\nb " would fit, yet the cut comes after the line end, which goes
    // before a later space. After "abc" the two UTF-16 units of the pictograph would be halved, so
    // it moves on whole, as does an e whose accent would be the fifth unit.
    const QList<std::tuple<QString, QStringList>> cases{
        {"", {}},
        {"abcd", {"abcd"}},
        {"abcdefghij", {"abcd", "efgh", "ij"}},
        {"ab cdefg hi", {"ab ", "cdef", "g hi"}},
        {"a\nb cd\nef", {"a\n", "b ", "cd\n", "ef"}},
        {"\n\n\n\n\n", {"\n\n\n\n", "\n"}},
        {"abc" + smile + "de", {"abc", smile + "de"}},
        {"ab" + smile + "cd", {"ab" + smile, "cd"}},
        {"abce\u0301fg", {"abc", "e\u0301fg"}},
    };
    for (const auto &[text, pieces] : cases) {
        EXPECT_THAT(TextPieces::split(text, 4), ElementsAreArray(pieces)) << qPrintable(text);
        EXPECT_EQ(TextPieces::split(text, 4).join(""), text);
    }
}

TEST(TextPiecesTest, AShortTextIsOneLabelAndALongOneEndsNoLabelWithALineEnd)
{
    const QString line = QString(TextPieces::longest - 1, u'x') + '\n';
    EXPECT_THAT(TextPieces::of(line), ElementsAreArray({line}));
    EXPECT_THAT(TextPieces::of(line + line + "y"), ElementsAreArray({line.chopped(1), line.chopped(1), QString("y")}));

    const QString word(1 << 20, u'ж');
    const QStringList pieces = TextPieces::of(word);
    EXPECT_EQ(pieces.join(""), word);
    // Holds as longest does not divide the 1,048,576 letters evenly: the last piece takes the
    // remainder.
    EXPECT_EQ(pieces.size(), word.size() / TextPieces::longest + 1);
}

TEST(TextPiecesTest, OnlyATextThatWouldBeSlowWholeIsCutAndItsLastLineEndKeepsItsEmptyLine)
{
    const QString sentence = "Sales fell by a tenth. ";
    const QString paragraph = sentence.repeated(110) + '\n';
    const QString longestWhole =
        sentence.repeated(TextPieces::longest / sentence.size()).leftJustified(TextPieces::longest, u'.');
    // A paragraph is 23 * 110 + 1 = 2,531 units. Of nine, seven go into the first piece, which
    // loses its line end to the cut.
    const QList<std::tuple<QString, QStringList>> cases{
        {paragraph, {paragraph}},
        {longestWhole, {longestWhole}},
        {paragraph.repeated(9), {paragraph.repeated(7).chopped(1), paragraph.repeated(2)}},
    };
    for (const auto &[text, pieces] : cases)
        EXPECT_THAT(TextPieces::of(text), ElementsAreArray(pieces)) << text.size();
}

} // namespace
} // namespace zavo::test
