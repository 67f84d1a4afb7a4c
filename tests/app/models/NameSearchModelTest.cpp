/*
 * Checks a list model that finds names by a piece of their text or by their first letter. The
 * fixture loads names with their parts, and search, showLetter and showAll then choose the rows
 * that shown reads back. Each test runs under a model tester, so a breach of Qt's model rules
 * stops it even where the texts come out right.
 */
#include "app/models/NameSearchModel.h"

#include "tests/service/RegionalFormat.h"
#include "tests/support/Printers.h"

#include <QAbstractItemModelTester>
#include <QColor>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zavo::test {
namespace {

using testing::Contains;

class NameSearchModelTest : public testing::Test
{
protected:
    void load(const QStringList &texts)
    {
        QList<ListedName> names;
        // The parts between slashes matter to the order of matches: "Joanne/120" counts as
        // starting with "12" because its second part does.
        for (const QString &text : texts)
            names.append({text, text.split('/')});
        model.setNames(names);
    }

    QStringList shown() const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row).data().toString());
        return texts;
    }

    NameSearchModel model;
    // Declared after the model, whose address it takes, so that it is built later and destroyed
    // sooner.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NameSearchModelTest, ListsPrefixMatchesBeforeOtherMatchesEachInTheirOrder)
{
    load({"Hannah/A12", "Joanne/120", "", "Anna/X", "Susann/ann7", "ΟΔΟΣΑ", "a\x1E\x1Fz"});
    // "ha1" finds nothing, as a match does not run over the slash in "Hannah/A12". "ΟΣ" ends in a
    // sigma that takes another small form at the end of a word than inside "ΟΔΟΣΑ", and must match
    // all the same. An empty query leaves out the name without text.
    const std::pair<QString, QStringList> cases[] = {
        {"aNN", {"Anna/X", "Susann/ann7", "Hannah/A12", "Joanne/120"}},
        {"12", {"Joanne/120", "Hannah/A12"}},
        {"z", {"a\x1E\x1Fz"}},
        {"ΟΣ", {"ΟΔΟΣΑ"}},
        {"ha1", {}},
        {"h\x1F", {}},
        {"", {"Hannah/A12", "Joanne/120", "Anna/X", "Susann/ann7", "ΟΔΟΣΑ", "a\x1E\x1Fz"}},
    };
    for (const auto &[query, expected] : cases) {
        model.search(query);
        EXPECT_EQ(shown(), expected) << qUtf8Printable(query);
    }
    model.search("x");
    // Row 0 shows "Anna/X", the fourth name loaded: the position counts in the loaded list, the
    // empty name included.
    EXPECT_EQ(model.positionOf(0), 3);
}

TEST_F(NameSearchModelTest, OffersEachFirstLetterOnceByCharacterCode)
{
    load({"apple", "Écru", "Banana", "Avocado", "", "2nd Street", "😀 Toys"});
    EXPECT_EQ(model.letters(), QStringList({"2", "A", "B", "É", "😀"}));

    model.showLetter("A");
    // No letter changes nothing: the rows for "A" stay.
    model.showLetter("");
    EXPECT_EQ(shown(), QStringList({"apple", "Avocado"}));
    model.showLetter("😀");
    EXPECT_EQ(shown(), QStringList{"😀 Toys"});
    model.showAll();
    EXPECT_EQ(model.rowCount(), 7);
}

TEST_F(NameSearchModelTest, CaseFollowsTheRegionalSettings)
{
    // In Turkish i pairs with İ and ı with I, so "izmir" stands under İ, and a search for ı finds
    // "Isparta" alone.
    const RegionalFormat turkish("tr_TR");
    load({"izmir", "Isparta", "İnci"});
    EXPECT_EQ(model.letters(), QStringList({"I", "İ"}));

    model.showLetter("İ");
    EXPECT_EQ(shown(), QStringList({"izmir", "İnci"}));
    model.search("ı");
    EXPECT_EQ(shown(), QStringList{"Isparta"});
}

TEST_F(NameSearchModelTest, AHugeNameIsCutInItsRowAndFoundWhole)
{
    const QString huge = "Start " + QString(600'000, u'ж') + " end";
    // 999 letters and a surrogate pair make 1,001 units: a cut at 1,000 would halve the pair, so
    // the row keeps 999.
    const QString emojiAtTheCut = QString(999, 'a') + "😀";
    load({huge, emojiAtTheCut, "short"});
    EXPECT_EQ(shown(), QStringList({huge.first(1000) + "…", QString(999, 'a') + "…", "short"}));
    model.search("end");
    EXPECT_EQ(model.positionOf(0), 0);
}

TEST_F(NameSearchModelTest, FindsEachNameByItsOwnTextInAnyCase)
{
    const RegionalFormat english("en_GB");
    const QString loneHalf = QString("a") + QChar(0xD800) + "b";
    const QStringList names{"İnci", "\u212Aelvin", "ǅemal", "ΣΊΣΥΦΟΣ", "Ⅻ Hotel", "𝔄lpha", "Ærøskøbing", loneHalf};
    load(names);
    for (const QString &name : names) {
        // Changing case does not lead back for some of these: the Kelvin sign becomes a plain k,
        // whose capital is an ordinary K. Each form must still find the name as it was loaded.
        for (const QString &query : {name, QLocale().toUpper(name), QLocale().toLower(name)}) {
            model.search(query);
            EXPECT_THAT(shown(), Contains(name)) << qUtf8Printable(query);
        }
    }
}

TEST_F(NameSearchModelTest, FindsTextsOfEveryLengthWithAnOtherCharacterAnywhere)
{
    // Printable ASCII is folded eight characters at a time, the rest one at a time.
    const QString capitals = "ABCDEFGHIJKLMNOPQRSTU";
    QStringList names;
    // Lengths from 1 to 21 give texts below, at and above one and two blocks of eight, and the É
    // then stands at each place in them.
    for (qsizetype length = 1; length <= capitals.size(); ++length) {
        names.append(capitals.first(length));
        for (qsizetype at = 0; at < length; ++at)
            names.append(QString(capitals.first(length)).replace(at, 1, "É"));
    }
    load(names);
    for (const QString &name : names) {
        for (const QString &query : {name.toLower(), name.toLower().sliced(name.size() / 2)}) {
            model.search(query);
            EXPECT_THAT(shown(), Contains(name)) << qUtf8Printable(query);
        }
    }
    model.search("abcd");
    QStringList holding;
    std::copy_if(names.begin(), names.end(), std::back_inserter(holding),
                 [](const QString &name) { return name.toLower().contains("abcd"); });
    // The letters do not repeat, so a name that holds "abcd" starts with it, and the matches keep
    // the order of the names.
    EXPECT_EQ(shown(), holding);
}

TEST_F(NameSearchModelTest, AListOfManyThousandsIsSearchedAsAWhole)
{
    // Long lists are folded in stretches on several threads.
    QStringList names;
    for (int number = 0; number < 20'000; ++number)
        names.append(QString("%1 Shop %2/%2").arg(QChar(u'A' + number % 26)).arg(number));
    names.append("Zuletzt");
    load(names);

    model.search("19");
    QStringList starting;
    QStringList holding;
    for (const QString &name : names) {
        if (name.contains("19"))
            (name.section('/', 1).startsWith("19") ? starting : holding).append(name);
    }
    // Both groups keep the loaded order, and a name that holds "19" at the start of its second
    // part and elsewhere is listed once.
    EXPECT_EQ(shown(), starting + holding);
    model.showLetter("z");
    // 26 * 769 is 19,994, and the six numbers left go to A to F. Z has 769 shops, and "Zuletzt"
    // makes 770.
    EXPECT_EQ(shown().size(), 20'000 / 26 + 1);
    EXPECT_EQ(shown().last(), "Zuletzt");
    EXPECT_EQ(model.letters().size(), 26);
}

TEST_F(NameSearchModelTest, AnUnreadableColourLeavesTheNameReadable)
{
    model.setNames({{.text = "A", .dotColour = "White", .textColour = "no colour"}});
    // Colours come as text: a name that Qt knows is read in any case, and one it does not know
    // falls back to black.
    EXPECT_EQ(model.index(0).data(NameSearchModel::DotColorRole), QColor(Qt::white));
    EXPECT_EQ(model.index(0).data(NameSearchModel::TextColorRole), QColor(Qt::black));
}

} // namespace
} // namespace zavo::test
