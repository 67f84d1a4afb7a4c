/*
 * Looks texts up by key and culture in three ways: through the accessors of Lang, through
 * ResourceManager, and straight from the translation sets under ":/texts". The first two show what
 * a user gets, fallback to the neutral text included; the third shows what a set really holds. The
 * chosen cultures are global state, which the fixture puts back after each test.
 */
#include "service/Resources/Lang.h"

#include "tests/support/Printers.h"

#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace zavo::test {

namespace {

// Each ZAVO_TEXT line of the included lists shrinks to its key and a comma. The counts in
// EachSetHoldsItsKeys refer to this list, so a new key that some set lacks changes them.
const QStringList allKeys{
    "Modify Note",
    "Modify_Note",
#define ZAVO_TEXT(property, key) key,
#include "service/Resources/LangKeys.inc"
#include "service/Resources/ProgramKeys.inc"
#undef ZAVO_TEXT
};

QString text(const QString &key, const QString &culture)
{
    return Lang::ResourceManager().GetString(key, culture);
}

const QStringList programKeys{
#define ZAVO_TEXT(property, key) key,
#include "service/Resources/ProgramKeys.inc"
#undef ZAVO_TEXT
};

} // namespace

class LangTest : public testing::Test
{
protected:
    // Runs after a failed test too, so a culture set in one test cannot leak into the next.
    ~LangTest() override
    {
        Lang::Culture.clear();
        Lang::setUiCulture("en-US");
    }
};

TEST_F(LangTest, KeysAndTextsKeepTheirBlanksAndLineBreaks)
{
    EXPECT_EQ(Lang::Open_(), "Open");
    EXPECT_EQ(Lang::Warning_(), "Warning ");
    EXPECT_EQ(Lang::Warning(), "Warning");
    EXPECT_EQ(Lang::Country_not_chosenrn(), "Country not chosen.\r\n");
    EXPECT_EQ(text("ResetQuestion", "en-GB"), "This will reset all options  to Default. Are you sure?");
    EXPECT_EQ(text("Swedish", "tr-TR"), "İsveç ");
}

TEST_F(LangTest, AnUnknownKeyHasNoText)
{
    // Keys match exactly: neither another case nor a trailing blank finds "OK". The result must be
    // null, not just empty.
    for (const char *key : {"ok", "Open", "OK ", ""})
        EXPECT_TRUE(text(key, "de-DE").isNull()) << key;
}

TEST_F(LangTest, FollowsTheUiCultureUnlessACultureIsSet)
{
    const std::pair<const char *, const char *> cases[] = {
        {"de-DE", "Stornieren"}, {"fr-FR", "Annuler"},     {"es-MX", "Cancelar"},
        {"sv-SE", "Annullera"},  {"tr-TR", "İptal etmek"}, {"DE-de", "Stornieren"},
    };
    for (const auto &[culture, cancel] : cases) {
        Lang::setUiCulture(culture);
        EXPECT_EQ(Lang::Cancel(), cancel);
    }

    // Culture wins over the UI culture but does not replace it: uiCulture() still returns "DE-de",
    // the loop's last value, in the spelling it was given.
    Lang::Culture = "fr-FR";
    EXPECT_EQ(Lang::OK(), "D'accord");
    EXPECT_EQ(Lang::uiCulture(), "DE-de");
}

TEST_F(LangTest, AKeyThatACultureLacksShowsTheNeutralText)
{
    EXPECT_EQ(text("Login_Error", "fr-FR"), "Login Error");
    EXPECT_EQ(text("Favourites", "en-GB"), "Favourites");
    EXPECT_EQ(text("favorites", "en-GB"), "favourites");
}

TEST_F(LangTest, ACultureWithoutASetIsAllEnglish)
{
    // "de" and "de-AT" must not borrow the German set. QTranslator::load cuts a name at its dots
    // when it finds no such file, so "Lang.de-DE.x" could otherwise end up as "Lang.de-DE".
    for (const char *culture : {"nl-NL", "de", "de-AT", "de-DE.x", "*", ""}) {
        Lang::setUiCulture(culture);
        for (const QString &key : allKeys)
            ASSERT_EQ(text(key, Lang::Culture), text(key, "en-US")) << culture;
    }
}

TEST_F(LangTest, EachSetHoldsItsKeys)
{
    const std::pair<const char *, int> lackingKeys[] = {
        {"Lang", 0},        {"Lang.en-US", 0},  {"Lang.en-GB", 20}, {"Lang.de-DE", 8},
        {"Lang.fr-FR", 66}, {"Lang.es-MX", 27}, {"Lang.sv-SE", 8},  {"Lang.tr-TR", 18},
    };
    for (const auto &[name, count] : lackingKeys) {
        QTranslator set;
        // The same cutting can turn an absent "Lang.fr-FR" into "Lang", and load still succeeds.
        // The count then gives it away, with 0 instead of 66.
        ASSERT_TRUE(set.load(name, ":/texts"));
        const auto isLacking = [&set](const QString &key) { return set.translate(nullptr, qPrintable(key)).isEmpty(); };
        EXPECT_EQ(std::count_if(allKeys.begin(), allKeys.end(), isLacking), count) << name;
    }
}

TEST_F(LangTest, TheProgramsOwnTextsAreInEveryCultureWithTheirPlaceholders)
{
    for (const char *culture : {"en-US", "en-GB", "de-DE", "fr-FR", "es-MX", "sv-SE", "tr-TR"}) {
        // The set is asked directly, because ResourceManager would cover a gap with the neutral
        // text.
        QTranslator set;
        ASSERT_TRUE(set.load(QString("Lang.") + culture, ":/texts"));
        for (const QString &key : programKeys) {
            const QString translated = set.translate(nullptr, qPrintable(key));
            const QString english = text(key, "en-US");
            EXPECT_FALSE(translated.isEmpty()) << culture << ' ' << key.toStdString();
            for (const char *placeholder : {"%1", "%2"})
                EXPECT_EQ(translated.contains(placeholder), english.contains(placeholder))
                    << culture << ' ' << key.toStdString();
        }
    }
    EXPECT_EQ(text("AddToFavourites", "en-US"), "Add to favourites");
    EXPECT_EQ(text("TryAgain", "tr-TR"), "Tekrar Dene");
}

} // namespace zavo::test
