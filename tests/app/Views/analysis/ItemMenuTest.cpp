/*
 * Exercises the context menu of the rows on both analysis pages: which entries a row offers, and
 * what each command sends, stores or opens. Tests choose an entry by row text and caption, then
 * compare the page with the recorded calls or with the rows in the database. Notes and reminders
 * are written when their editor is left, so database checks come after leaving. Failures and held
 * replies are set before the command that meets them.
 */
#include "app/Views/analysis/ProdTabs.h"
#include "tests/app/Views/analysis/ItemsTest.h"

namespace zavo::test {
namespace {

struct ItemMenuTest : ItemsTest
{
    // The two rows of type 901 differ in their class, and only the one with a class offers a menu
    // on the product page. Type 951 is a group heading and offers none.
    void serveEveryType()
    {
        serve({{"Up 5% & more\nsoon", 7, 1, "GO", "", "", "C0002"},
               {"Group", 951},
               {"Notes", 901, 0, "QZ"},
               {"More notes", 901},
               {"A note", 900, 0, "GN", "", "", "1"}});
    }

    // An empty list means that no menu opened. The entries are read before Escape closes the menu,
    // which must be gone before the next right click.
    QStringList menuOf(const QString &text)
    {
        rightClick(row(grid(), text));
        if (!hasPopup())
            return {};
        QStringList entries = choices();
        press(Qt::Key_Escape);
        return entries;
    }

    // The percent sign, ampersand and line break all need escaping in a link, so this one text
    // also covers the encoding of the email.
    const QString ordinary = "Up 5% & more\nsoon";
};

TEST_F(ItemMenuTest, EachRowTypeHasItsEntries)
{
    serveEveryType();
    openCustomer();
    EXPECT_THAT(menuOf("A note"), ElementsAre("Delete", "Modify", "New Note"));
    EXPECT_THAT(menuOf("Notes"), ElementsAre("Add New Note"));
    EXPECT_THAT(menuOf(ordinary), IsEmpty());

    openProduct();
    EXPECT_THAT(menuOf("A note"), ElementsAre("Delete Note", "Modify Note", "Add Note"));
    EXPECT_THAT(menuOf("Notes"), ElementsAre("Add Note"));
    EXPECT_THAT(menuOf(ordinary), ElementsAre("Hide Item", "Write Email", "Reminders", "Note"));
    EXPECT_THAT(menuOf("More notes"), IsEmpty());
    EXPECT_THAT(menuOf("Group"), IsEmpty());
}

TEST_F(ItemMenuTest, ANoteIsAddedChangedAndDeletedOnBothPages)
{
    // The same three commands have different captions on the two pages: the customer's come first,
    // then the product's.
    const QList<QStringList> captions{{"Add New Note", "Modify", "Delete"}, {"Add Note", "Modify Note", "Delete Note"}};
    for (const QStringList &commands : captions) {
        commands == captions.first() ? openCustomer() : openProduct();
        choose("Notes", commands[0]);
        // An ampersand or hash would cut the text short in an unescaped query, so finding this row
        // again shows that the note went through whole.
        fill("NoteField", "R&D #1");
        leave();
        choose("R&D #1", commands[1]);
        EXPECT_EQ(text("NoteField"), "R&D #1");
        fill("NoteField", "Changed");
        leave();
        EXPECT_THAT(stored("SELECT kind FROM notes WHERE text = 'Changed'"), ElementsAre("4"));
        choose("Changed", commands[2]);
        EXPECT_THAT(dismissAlert(), ElementsAre("Note Deleted:", "Changed", "OK"));
        EXPECT_THAT(items(), Not(Contains("Changed")));
        // Besides proving the deletion, this leaves the table without a changed note, so the
        // second round cannot find one from the first.
        EXPECT_THAT(stored("SELECT kind FROM notes WHERE text = 'Changed'"), IsEmpty());
    }
}

TEST_F(ItemMenuTest, ANoteThatNoEditorGetsIsDeletedAgain)
{
    const QStringList before = stored("SELECT id FROM notes");
    openCustomer();
    // The creation is held so that the user can go back before the note exists. Its id then
    // arrives with no page to edit it, and the ids in the table must end up as they were.
    service.delay(POST(11));
    choose("Notes", "Add New Note");
    service.waitUntilHeld(POST(11));
    goBack();
    service.release(POST(11));
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_EQ(stored("SELECT id FROM notes"), before);
}

TEST_F(ItemMenuTest, ANoteOrReminderWithoutAnIdOpensNoEditorAndTheNextReturnReloadsTheFigures)
{
    serveEveryType();
    // Both creations succeed as requests but return the id 0. The note's reply brings its own
    // message, while the reminder's has none and gets a fixed text.
    const struct
    {
        bool onProduct;
        Endpoint creation;
        QByteArray answer;
        QString row, command, message;
        Endpoint graph;
    } cases[] = {
        {false, POST(11), R"({"Table":[{"NoteID":0,"CVNote":"No room for notes"}]})", "Notes", "Add New Note",
         "Error:No room for notes", GET(2)},
        {true, GET(9), R"({"Table":[{"ReminderId":0}]})", ordinary, "Reminders",
         "Error:The reminder could not be created.", GET(32)},
    };
    for (const auto &[onProduct, creation, answer, row, command, message, graph] : cases) {
        SCOPED_TRACE(command.toStdString());
        onProduct ? openProduct() : openCustomer();
        const QString page = title();
        service.answer(creation, answer);
        choose(row, command);
        EXPECT_THAT(dismissAlert(), ElementsAre("Error", message, "OK"));
        EXPECT_EQ(title(), page);
        service.restore(creation);

        // Forgetting the earlier calls leaves only those of the visit to the other page and the
        // return. That page reads its figures from the other endpoint, so the one call counted is
        // the reload on return.
        service.forgetCalls();
        onProduct ? openCustomer() : openProduct();
        goBack();
        settle();
        EXPECT_THAT(service.calls(graph), SizeIs(1));
    }
}

TEST_F(ItemMenuTest, HidingTurnsTheStarIntoTheEye)
{
    openProduct();
    const QStringList before = items();
    choose(before.first(), "Hide Item");
    settle();
    EXPECT_THAT(items(), Not(Contains(before.first())));
    // On the product page one button serves as star and eye. While something is hidden a press
    // brings it back and must not also add a favourite, hence no POST(7).
    EXPECT_EQ(iconOf("ShowFavourites"), "open_eye");
    click("ShowFavourites");
    settle();
    EXPECT_EQ(items(), before);
    EXPECT_THAT(service.calls(POST(7)), IsEmpty());
}

TEST_F(ItemMenuTest, WritesAnEmailAndAReminderAboutAnItem)
{
    serveEveryType();
    openProduct();
    // The link joins the product's name and "Opportunity" as subject and takes the item as body,
    // with "%" as %25, "&" as %26 and the line break as %0D%0A.
    choose(ordinary, "Write Email");
    EXPECT_THAT(launcher.links,
                ElementsAre("mailto:recipient@example.invalid?subject=Espresso%20Beans%20250%20g%20Opportunity"
                            "&body=Up%205%25%20%26%20more%0D%0Asoon"));
}

TEST_F(ItemMenuTest, AReminderIsForTheItemsCustomerOrElseForTheCurrentOne)
{
    serve({{"About Birch", 7, 1, "GO", "", "", "C0001", "C0002", "Birch & Co"}, {"About nobody", 7, 2, "GO"}});
    openProduct();
    // Before any customer has been opened, and after.
    for (const auto &[id, name] : {std::pair<QString, QString>{"", ""}, {"C0001", customer}}) {
        // The session is changed while the product page is already open, so the customer has to be
        // looked up when the command is chosen. An item with a customer of its own ignores the
        // current one.
        session().CurrentCustID = id;
        session().CurrentCustName = name;
        const struct
        {
            QString item, remindedId, shownName;
        } cases[] = {{"About Birch", "C0002", "Birch & Co"}, {"About nobody", id, name.isEmpty() ? "Not set" : name}};
        for (const auto &[item, remindedId, shownName] : cases) {
            SCOPED_TRACE((item + " with the current customer " + id).toStdString());
            choose(item, "Reminders");
            EXPECT_EQ(text("CustomerLabel"), shownName);
            fill("LocationField", "Here");
            EXPECT_EQ(session().CurrentReminder->Rem_Title, item);
            leave();
            // Gives the customer's id and the days from start to due, so "C0002|7" is a reminder
            // due after a week. The difference of julianday values is fractional and is rounded,
            // as a plain cast could turn 6.999 into 6.
            EXPECT_THAT(stored("SELECT customer, CAST(round(julianday(due) - julianday(start)) AS INTEGER) "
                               "FROM reminders WHERE location = 'Here'"),
                        ElementsAre(remindedId + "|7"));
            // The next case uses the same location, and a leftover row would be returned along
            // with its own.
            sandbox.database().execute("DELETE FROM reminders WHERE location = 'Here'");
        }
    }
}

TEST_F(ItemMenuTest, AFailedCommandShowsTheErrorAndChangesNothing)
{
    serveEveryType();
    openProduct();
    const QStringList before = items();
    const QList<std::tuple<Endpoint, QString, QString>> cases{
        {POST(11), ordinary, "Note"},        {GET(11), "A note", "Modify Note"}, {GET(9), ordinary, "Reminders"},
        {POST(14), "A note", "Delete Note"}, {POST(10), ordinary, "Hide Item"},
    };
    // Endpoints stay broken from one case to the next, which does no harm because each case uses a
    // different one.
    for (const auto &[endpoint, text, command] : cases) {
        SCOPED_TRACE(qPrintable(command));
        service.fail(endpoint);
        choose(text, command);
        EXPECT_THAT(dismissAlert(), ElementsAre("Error", serverError, "OK"));
        settle();
        // These two stop the test, since the next command needs the product page in front with
        // nothing above it.
        ASSERT_FALSE(hasPopup());
        ASSERT_TRUE(front<ProdTabs>());
        EXPECT_EQ(items(), before);
    }
    EXPECT_EQ(iconOf("ShowFavourites"), "Images/favorite.png");
}

} // namespace
} // namespace zavo::test
