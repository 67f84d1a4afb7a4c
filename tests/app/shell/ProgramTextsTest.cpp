/*
 * Switches a signed-in session to German, then walks through pages and alerts and looks for
 * English texts left over. The set of English texts comes from the program's own key list, and the
 * items of the window are searched for exact matches, in their text property as well as in their
 * accessible name and description. A few German texts are also compared word for word, so that a
 * missing text does not pass for a translated one.
 */
#include "service/Resources/Lang.h"
#include "tests/support/app/AppTest.h"

#include <QAccessible>

namespace zavo::test {
namespace {

/// The program's own English texts that read otherwise in German.
QSet<QString> englishOnly()
{
    QSet<QString> texts;
    TextSets &sets = Lang::ResourceManager();
// The key list is included with this macro defined, so that each entry becomes one comparison. A
// text that reads the same in both languages stays out, since finding it on screen would prove
// nothing.
#define ZAVO_TEXT(property, key)                                                                                       \
    if (sets.GetString(key, "en-US") != sets.GetString(key, "de-DE"))                                                  \
        texts.insert(sets.GetString(key, "en-US"));
#include "service/Resources/ProgramKeys.inc"
#undef ZAVO_TEXT
    return texts;
}

} // namespace

struct ProgramTexts : AppTest
{
    /// Those of the program's own English texts that the window shows, or gives to tooltips and screen readers.
    QStringList english()
    {
        // Built at the first call and kept for the later ones.
        static const QSet<QString> englishTexts = englishOnly();
        QStringList found;
        for (QQuickItem *item : findAll([](const QQuickItem *) { return true; })) {
            QStringList texts{item->property("text").toString()};
            if (const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item))
                texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
            for (const QString &text : texts) {
                // Only a whole text counts, so a longer text that merely contains an English word
                // is not reported.
                if (englishTexts.contains(text))
                    found.append(text);
            }
        }
        return found;
    }
};

TEST_F(ProgramTexts, FollowTheSessionLanguage)
{
    signIn();
    session().CurrentLang = "de-DE";
    app->showTabPage();
    settle();
    EXPECT_THAT(english(), IsEmpty()) << "the main page";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("searchField"))->text(QAccessible::Name), "Suchtext");

    await(app->openCustomer("C0001", "Alder & Finch Café"));
    settle();
    EXPECT_THAT(english(), IsEmpty()) << "the customer page";
    EXPECT_EQ(text("backButton"), "Zurück");
    EXPECT_EQ(text("FavToolbarItem"), "Zu Favoriten hinzufügen");

    const QString losing = "Fehler:?\n\nWenn Sie fortfahren, gehen Ihre Änderungen verloren.";
    auto givingUp = app->shell().dialogs().confirmGivingUp(Failure{"?"});
    EXPECT_THAT(alert(), ElementsAre("Fehler", losing, Lang::Continue_(), "Erneut versuchen"));
    EXPECT_THAT(english(), IsEmpty()) << "an alert";
    answer("Erneut versuchen");
    EXPECT_FALSE(await(std::move(givingUp)));
    auto leaving = app->shell().dialogs().confirmLeavingDespite(Failure{"?"});
    EXPECT_THAT(alert(), ElementsAre("Fehler", losing, Lang::Continue_(), "Stornieren"));
    answer("Stornieren");
    EXPECT_FALSE(await(std::move(leaving)));

    // A failure that the program words itself.
    goBack();
    click("addProspectItem");
    fill("NameField", "Tee & Co");
    service.drop(GET(15));
    click("SaveButton");
    // The failed save raises two alerts in turn: the first is passed with Continue, the second
    // words the failure.
    answer(Lang::Continue_());
    EXPECT_THAT(dismissAlert(),
                ElementsAre("Fehler",
                            "Fehler:Der Server 127.0.0.1 hat die Verbindung getrennt, bevor er geantwortet hat.",
                            "in Ordnung"));
}

} // namespace zavo::test
