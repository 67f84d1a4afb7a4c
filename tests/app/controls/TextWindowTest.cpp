/*
 * Checks the parts that let an editor work on a stretch of a long text. A window hands out a
 * piece, takes it back edited and reports the edit as a change: a position in the whole text, what
 * was removed and what was inserted. Free functions find the shortest change between two texts,
 * move it to where the selection made it, and read line ends and direction. The history records
 * such changes in order, joins typing into one step, and gives the steps back through undo and
 * redo.
 */
#include "app/controls/TextWindow.h"
#include "app/controls/TextHistory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zavo::test {

TEST(TextWindowTest, EditsOfTheWindowGoIntoTheWholeText)
{
    const QString word(100'000, u'w');
    TextWindow window;
    ASSERT_TRUE(window.reset(word));
    // The result tells whether the text was taken as new: the same text a second time gives false.
    EXPECT_FALSE(window.reset(word));
    EXPECT_EQ(window.start(), 0);
    EXPECT_EQ(window.piece().size(), TextWindow::reach);

    window.centreOn(50'000);
    // The piece counts from the window's start, so the place in the whole text is shifted by it.
    // The change that comes back counts from the start of the whole text again.
    const int place = 50'000 - window.start();
    const TextChange change = window.edit(window.piece().replace(place, 1, "ab"));
    EXPECT_EQ(window.text(), word.first(50'000) + "ab" + word.sliced(50'001));
    EXPECT_EQ(change.at, 50'000);
    EXPECT_EQ(change.removed, "w");
    EXPECT_EQ(change.inserted, "ab");
    EXPECT_TRUE(window.holds(50'000));
    EXPECT_FALSE(window.isNearEdge(place));
}

TEST(TextWindowTest, AWindowNeitherSplitsACharacterNorStartsOrEndsInsideALineThatFitsIt)
{
    QString text;
    for (int line = 0; line < 3'000; ++line)
        text += QString(9, u'a') + "\n";
    // Each letter takes two units, a surrogate pair or an e with its accent, and no line end
    // follows, so here the window can only keep to whole letters. The text ends at 30,000 + 2 *
    // 10,000 = 50,000.
    for (int letter = 0; letter < 10'000; ++letter)
        text += QString::fromUtf16(letter % 3 ? u"\U0001F600" : u"e\u0301");
    TextWindow window;
    window.reset(text);

    window.centreOn(20'000);
    EXPECT_TRUE(window.start() == 0 || text[window.start() - 1] == u'\n');
    EXPECT_TRUE(window.atEnd() || text[window.end()] == u'\n');
    // Letters start at even places from 30,000 on, so 35,001 and 35,003 fall inside one and 35,002
    // between two. 50,001 lies past the end of the text.
    for (const int place : {35'001, 35'002, 35'003, 50'001}) {
        window.centreOn(place);
        const QString piece = window.piece();
        EXPECT_FALSE(piece.front().isLowSurrogate() || piece.front().isMark()) << place;
        EXPECT_FALSE(piece.back().isHighSurrogate()) << place;
        // At the end of the text no character follows the window, and reading one would go out of
        // range.
        if (!window.atEnd())
            EXPECT_FALSE(text[window.end()].isLowSurrogate() || text[window.end()].isMark()) << place;
        EXPECT_EQ(text.sliced(window.start(), piece.size()), piece);
    }
}

TEST(TextWindowTest, ReadsLineEndsAsTheAreaDoes)
{
    // A carriage return with its line feed becomes one line end, so the result can be shorter than
    // what was read: twelve units become eleven here, and places in one do not fit the other.
    EXPECT_EQ(asAreaReadsIt(QString::fromUtf16(u"a\r\nb\rc\u2028d\u2029e\u00A0f")), "a\nb\nc\nd\ne f");
}

/// As Qt's editors read it, which the layer's windows must follow.
TEST(TextWindowTest, PlacesAChangeWhereTheEditAtTheSelectionMadeIt)
{
    // In a run of one letter the texts alone do not tell where a change was made: "aaab" becomes
    // "aab" whichever a goes. With the cursor at 1, Backspace took the one at 0 and Delete the one
    // at 1.
    const struct
    {
        const char *before;
        const char *after;
        // The selection as it stood before the edit; start and end are equal for a bare cursor.
        qsizetype start;
        qsizetype end;
        bool forwards;
        TextChange placed;
    } cases[] = {
        // Typing in a run of one letter, Backspace and Delete there.
        {"\nab", "\n\nab", 0, 0, false, {0, "", "\n"}},
        {"aaab", "aab", 1, 1, false, {0, "a", ""}},
        {"aaab", "aab", 1, 1, true, {1, "a", ""}},
        // Typing over a selection that begins with the typed letter.
        {"x alder y", "x a y", 2, 7, false, {2, "alder", "a"}},
        // A change that the selection cannot have made stays the shortest.
        {"abc", "abXc", 0, 1, false, {2, "", "X"}},
        {"abc", "ac", 3, 3, false, {1, "b", ""}},
        {"abc", "ac", 0, 0, true, {1, "b", ""}},
    };
    for (const auto &given : cases) {
        const QString before = given.before;
        const QString after = given.after;
        // From "x alder y" to "x a y" the shortest change removes "lder" at 3; the selection from
        // 2 to 7 makes it "alder" replaced by "a". From "abc" to "ac" with the cursor at 3,
        // Backspace would have taken the c, so the change stays at 1.
        const TextChange placed =
            placedAt(changeBetween(before, after), before, after, given.start, given.end, given.forwards);
        EXPECT_EQ(placed.at, given.placed.at) << given.before << " to " << given.after;
        EXPECT_EQ(placed.removed, given.placed.removed) << given.before << " to " << given.after;
        EXPECT_EQ(placed.inserted, given.placed.inserted) << given.before << " to " << given.after;
    }
}

TEST(TextWindowTest, FindsTheShortestChangeInLongTexts)
{
    // Changes on each side of where a block of the comparison ends, and none.
    const QString text = QString("abcdefghij").repeated(150);
    const struct
    {
        qsizetype at;
        qsizetype removed;
        QString inserted;
    } cases[] = {{0, 1, "X"},   {511, 1, "X"}, {512, 0, "X"},  {513, 2, ""},   {1023, 1, "XY"},
                 {1499, 1, ""}, {988, 0, "X"}, {700, 300, ""}, {0, 1500, "X"}, {750, 0, ""}};
    for (const auto &given : cases) {
        const QString after = QString(text).replace(given.at, given.removed, given.inserted);
        const TextChange change = changeBetween(text, after);
        // The text repeats every ten characters, so one result can come from several places:
        // taking 300 away at 700 leaves the same as taking the last 300. The change is therefore
        // applied again rather than compared with the given one.
        EXPECT_EQ(QString(text).replace(change.at, change.removed.size(), change.inserted), after) << given.at;
        EXPECT_EQ(change.removed.size() - change.inserted.size(), given.removed - given.inserted.size()) << given.at;
        // As the difference in length is already fixed, a removal no longer than the given one
        // means an insertion no longer than the given one too.
        EXPECT_LE(change.removed.size(), given.removed) << given.at;
        EXPECT_GE(change.at, std::max<qsizetype>(given.at - 10, 0)) << given.at;
    }
}

TEST(TextWindowTest, ReadsADirectionAsQtsEditorsDo)
{
    // Digits, commas and spaces decide nothing and are passed over, but a pictograph counts as
    // left to right and an Arabic digit as right to left. With nothing that decides, the direction
    // stays automatic.
    const struct
    {
        const char16_t *text;
        Qt::LayoutDirection direction;
    } cases[] = {
        {u"1, \u05E9\u05DC\u05D5\u05DD abc", Qt::RightToLeft},
        {u"\U0001F600 \u05E9\u05DC\u05D5\u05DD", Qt::LeftToRight},
        {u"\u0661 abc", Qt::RightToLeft},
        {u"12, 34", Qt::LayoutDirectionAuto},
    };
    for (const auto &given : cases)
        EXPECT_EQ(directionOf(QString::fromUtf16(given.text)), given.direction)
            << QString::fromUtf16(given.text).toStdString();
    // The Hebrew letter after the null character does not count. This stands outside the table
    // because fromUtf16 itself ends a bare pointer's text at the first null.
    EXPECT_EQ(directionOf(QString(u'\0') + QString::fromUtf16(u"\u05E9")), Qt::LayoutDirectionAuto);
}

TEST(TextHistoryTest, TakesBackChangesInTurnAndTypingTogether)
{
    TextHistory history;
    history.record({0, {}, "x"});
    history.record({5, {}, "a"});
    // Starts at 6, where the "a" put in at 5 ends, so both make one step; "x" ended at 1 and stays
    // apart.
    history.record({6, {}, "b"});
    history.record({3, "abc", {}});
    EXPECT_EQ(history.undo()->change.removed, "abc");
    EXPECT_EQ(history.undo()->change.inserted, "ab");
    EXPECT_EQ(history.redo()->change.inserted, "ab");
    EXPECT_EQ(history.undo()->change.inserted, "ab");
    EXPECT_EQ(history.undo()->change.inserted, "x");
    EXPECT_FALSE(history.undo());
    history.redo();
    // A new change drops what could still be redone, here "ab" and the removal of "abc".
    history.record({1, {}, "y"});
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(reversed({2, "old", "new"}).inserted, "old");
}

/// As a note's own Undo goes: typing goes on with a paste or typing over a selection just before it, but not with a
/// line end, nor with a change elsewhere or one that was taken back and made again; nor, as the note's Undo of typing
/// after a long paste is kept, with a paste that replaced nothing.
TEST(TextHistoryTest, TakesBackTypingWithTheReplacementThatItGoesOnFromInANote)
{
    TextHistory note(TextHistory::Typing::JoinsReplacements);
    // The last two numbers are the cursor and the anchor from before the change, which come back
    // with its undo. "XYZ" put in at 3 ends at 6, where the typing goes on.
    note.record({3, "x", "XYZ"}, 4, 3);
    note.record({6, {}, "c"});
    note.record({7, {}, "d"});
    const auto joined = note.undo();
    EXPECT_EQ(joined->change.removed, "x");
    EXPECT_EQ(joined->change.inserted, "XYZcd");
    EXPECT_EQ(std::pair(joined->cursor, joined->anchor), std::pair(qsizetype(4), qsizetype(3)));
    note.redo();
    // Starts at 8, where "XYZcd" ends, but that step was undone and redone, so it takes no more
    // typing.
    note.record({8, {}, "e"});
    EXPECT_EQ(note.undo()->change.inserted, "e");
    note.record({0, "p", "P\n"});
    note.record({2, {}, "q"});
    note.record({9, "s", "Q"});
    note.record({4, {}, "r"});
    EXPECT_EQ(note.undo()->change.inserted, "r");
    EXPECT_EQ(note.undo()->change.inserted, "Q");
    EXPECT_EQ(note.undo()->change.inserted, "q");
    EXPECT_EQ(note.undo()->change.inserted, "P\n");
    note.record({0, {}, "UVW"});
    note.record({3, {}, "u"});
    EXPECT_EQ(note.undo()->change.inserted, "u");

    // Typing of any length that an editor kept elsewhere goes on with a replacement as well.
    EXPECT_FALSE(note.takesTypingOnAt(3));
    note.record({0, "UVW", "T"});
    EXPECT_FALSE(note.takesTypingOnAt(0));
    // "T" at 0 ends at 1, the one place where typing can go on from it.
    EXPECT_TRUE(note.takesTypingOnAt(1));
    note.takeTypingOn("vwx");
    EXPECT_EQ(note.undo()->change.inserted, "Tvwx");

    note.record({5, {}, "k"});
    // With the last argument set, the change stays a step of its own though it starts where "k"
    // ends.
    note.record({6, {}, "lm"}, 0, 0, true);
    EXPECT_EQ(note.undo()->change.inserted, "lm");

    TextHistory field;
    field.record({3, "x", "XYZ"});
    field.record({6, {}, "c"});
    EXPECT_EQ(field.undo()->change.inserted, "c");
}

TEST(TextHistoryTest, TakesOnAHistoryKeptAChangeAtATime)
{
    TextHistory history;
    // The first list holds the changes to undo, oldest first, the second those to redo. "a" and
    // "b" join into one step on the way in, while the replacement by "long" keeps its own.
    history.takeOn({{{0, {}, "a"}, 0, 0}, {{1, {}, "b"}, 1, 1}, {{0, "ab", "long"}, 2, 0}}, {{{4, {}, "c"}, 4, 4}});
    EXPECT_EQ(history.redo()->change.inserted, "c");
    EXPECT_EQ(history.undo()->change.inserted, "c");
    // Each step keeps the selection from before its first change, which Undo brings back.
    const auto replaced = history.undo();
    EXPECT_EQ(replaced->change.removed, "ab");
    EXPECT_EQ(std::pair(replaced->cursor, replaced->anchor), std::pair(qsizetype(2), qsizetype(0)));
    const auto typed = history.undo();
    EXPECT_EQ(typed->change.inserted, "ab");
    EXPECT_EQ(std::pair(typed->cursor, typed->anchor), std::pair(qsizetype(0), qsizetype(0)));
    EXPECT_FALSE(history.undo());
}

} // namespace zavo::test
