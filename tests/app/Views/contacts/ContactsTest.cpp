/*
 * Drives a customer's contacts tab, the picker and the contact form by clicks and typing, with a
 * service whose answers the tests set and an address book kept as card files in the test's folder.
 * The fixture writes three cards, hands the program its own worker on that folder and signs in; a
 * test then opens a customer, links or creates a contact and looks at the list. The tests read the
 * same folder through a second object, so a count of three or four cards tells whether the program
 * made a new one. A link to a customer is kept apart from the card, which is why the two are
 * checked separately.
 */
#include "app/Views/contacts/ContactPage.h"
#include "app/models/RowText.h"
#include "desktop/addressbook/AddressBookWorker.h"
#include "tests/app/Views/analysis/ItemsTest.h"
#include "tests/desktop/addressbook/Cards.h"
#include "tests/support/app/EventClock.h"

namespace zavo::test {

/// C0010 has no contacts on the service.
struct Contacts : ItemsTest
{
    // Both address book members are built before this body runs, so the cards are on disk and
    // platform.contacts is set by the time signIn starts the session.
    Contacts()
    {
        book.CreateContact({.GivenName = "Rosemary", .FamilyName = "Berg", .Phones = {"111", "222", "333"}});
        book.CreateContact({.GivenName = "Mary", .FamilyName = "Lind", .Emails = {"mary@example.com"}});
        book.CreateContact({.GivenName = "ann", .FamilyName = "Amaro"});
        platform.contacts = &shared;
        signIn();
    }
    // The base class holds app, so without this reset it would be destroyed after shared, while
    // platform.contacts still pointed there.
    ~Contacts() override { app.reset(); }

    void open(const QString &id = "C0010")
    {
        openCustomer(id);
        click("ShowContactsTab");
    }

    // Needs the contacts tab in front. The name is the one shown in the picker, given name first,
    // and settle waits until the link has taken effect, so that listed() can be read right after.
    void link(const QString &name)
    {
        click("AddContact");
        click(row("ContactsListView", name));
        settle();
    }

    // Relies on the form putting the focus in the given name. The first line break moves on to the
    // family name, so the typed text ends up as "Zoë" and "O'Neil" in two fields.
    void fillNewContact()
    {
        click("AddContact");
        click("CreateNewOneButton");
        type("Zoë\nO'Neil\n");
    }

    void save()
    {
        click("SaveButton");
        settle();
    }

    // Turns the note for an empty list into an empty QStringList, so that a test can compare the
    // result without asking first which of the two views is shown.
    QStringList listed() { return isShown("EmptyContactList") ? QStringList() : rows("ContactListView"); }

    /// The test's own view of the book that the program shares.
    VCardAddressBook book{folder.filePath("cards")};
    // Works on the same folder as book, so a card that one of them writes or loses is seen by the
    // other.
    AddressBookWorker shared{folder.filePath("cards")};
};

TEST_F(Contacts, TheServicesContactsAreCalledAndWrittenToAfterAQuestion)
{
    // Covers the kinds of blank field: Phone1 is a single space and Email2 is null, and both must
    // give no line. Phone2 loses its outer spaces, so " +46 1 " is shown as "+46 1". That leaves
    // three texts on the card.
    service.answer(GET(17), R"({"Table":[{"cid":"C0010","Ctype":"S","Name":"Bo Ek","Phone1":" ","Phone2":" +46 1 ",
                                          "Email1":"bo@example.com?cc=x","Email2":null}]})");
    open();
    EXPECT_THAT(textsIn("ContactListView"), ElementsAre("Bo Ek", "+46 1", "bo@example.com?cc=x"));
    EXPECT_FALSE(isShown("editButton"));

    clickText("+46 1");
    EXPECT_THAT(alert(), ElementsAre("Phone Call", "Do you want to call +46 1?", "Yes", "No"));
    answer("No");
    clickText("+46 1");
    answer("Yes");
    // The launcher now refuses links but still records them, so the mail link turns up in
    // launcher.links below although the user is told of an error.
    launcher.takesLinks = false;
    clickText("bo@example.com?cc=x");
    EXPECT_THAT(alert(),
                ElementsAre("Email Contact", "Do you want to send an email to bo@example.com?cc=x?", "Yes", "No"));
    answer("Yes");
    EXPECT_THAT(dismissAlert(), ElementsAre("Email Error", "Email is not supported on this device", "OK"));
    // The number was clicked twice and stands here once, since the first question was answered
    // with No. The space, "?" and "=" must be percent-encoded: a bare "?cc=x" would be read as a
    // copy recipient of the mail instead of as part of the address.
    EXPECT_THAT(launcher.links, ElementsAre("tel:+46%201", "mailto:bo@example.com%3Fcc%3Dx"));

    service.fail(GET(17));
    open();
    EXPECT_THAT(listed(), ElementsAre("Bad Data Connection"));
}

TEST_F(Contacts, AContactIsFoundByLetterOrSearchAndLinkedOnce)
{
    open();
    EXPECT_TRUE(shows("Contact list for this customer is empty."));
    click("AddContact");
    settle();
    EXPECT_EQ(title(), "Add Contact");
    screenshot("contact-picker");
    // The letters come from the given names and ignore case: "ann" gives A, Mary gives M and
    // Rosemary gives R. The family names Berg and Lind add no letter.
    EXPECT_THAT(textsIn("charsStack"), ElementsAre("A", "M", "R"));
    click(itemWithText("R", "charsStack"));
    EXPECT_THAT(rows("ContactsListView"), ElementsAre("Rosemary Berg"));
    click("searchButton");
    EXPECT_THAT(rows("ContactsListView"), SizeIs(3)) << "a search before anything was typed";
    fill("searchField", "MAR");
    // The match ignores case and may lie inside a name: "MAR" is found in Mary, in Amaro and in
    // Rosemary. Mary Lind, whose name begins with it, comes first.
    EXPECT_THAT(rows("ContactsListView"), ElementsAre("Mary Lind", "ann Amaro", "Rosemary Berg"));
    // "Mary Lind" as one string would contain "y l", so an empty result shows that given and
    // family name are not joined for the search.
    fill("searchField", "y l");
    EXPECT_THAT(rows("ContactsListView"), IsEmpty()) << "each name is searched by itself";
    click("CreateNewOneButton");
    click("AddExistingButton");
    EXPECT_EQ(text("searchField"), "y l");

    // The same person is picked twice for one customer. The second pick must leave the list with a
    // single entry.
    click(row("ContactsListView", "Mary Lind"));
    settle();
    link("Mary Lind");
    EXPECT_THAT(listed(), ElementsAre("Mary Lind"));
}

TEST_F(Contacts, OnlyThePartInFrontIsReadOut)
{
    // Counts the accessible nodes that lie inside the named part. It climbs from each node's item
    // through its visual parents, since the names are set on the sections and not on the labels
    // and buttons within. A node whose object is no QQuickItem gives a null pointer, skips the
    // loop and is not counted.
    const auto readOut = [this](const QString &part) {
        return std::ranges::count_if(readable(), [&](QAccessibleInterface *node) {
            for (auto *item = qobject_cast<QQuickItem *>(node->object()); item; item = item->parentItem()) {
                if (item->objectName() == part)
                    return true;
            }
            return false;
        });
    };
    open();
    click("AddContact");
    settle();
    EXPECT_GT(readOut("ContactsListSection"), 0);
    EXPECT_EQ(readOut("NewContactForm"), 0);
    click("CreateNewOneButton");
    EXPECT_EQ(readOut("ContactsListSection"), 0) << "the picker under the form";
    EXPECT_GT(readOut("NewContactForm"), 0);
}

TEST_F(Contacts, ALargeBookIsReadWhileTheWindowGoesOn)
{
    // All 20,000 cards go into one file, beside those the constructor wrote. It is written before
    // the picker is opened, because that is when the reading indicator is expected.
    QByteArray cards;
    for (int i = 0; i < 20'000; ++i)
        cards += card("FN:Person " + QByteArray::number(i));
    QFile file(folder.filePath("cards/many.vcf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cards);
    file.close();

    open();
    click("AddContact");
    // There is no settle before this check, as that would wait for the reading to end. The form
    // must open while the indicator is still up.
    EXPECT_TRUE(isShown("readingIndicator"));
    click("CreateNewOneButton");
    EXPECT_TRUE(isShown("NewContactForm"));
    click("AddExistingButton");
    settle();
    EXPECT_FALSE(isShown("readingIndicator"));
    click("searchButton");
    // The numbers run from 0 to 19999, so "19999" fits one card, the last one, and finding it
    // shows that the file was read to its end.
    fill("searchField", "19999");
    EXPECT_THAT(rows("ContactsListView"), ElementsAre("Person 19999"));
}

TEST_F(Contacts, ACreatedContactIsValidatedAndOutlivesARestart)
{
    open("C0001");
    // Taken before anything is created, to show later that the new contact is placed ahead of
    // those from the service.
    const QStringList fromService = listed();
    fillNewContact();
    EXPECT_FALSE(isShown("RemoveButton"));
    // An added phone row that stays empty makes the form invalid. The warning must leave the form
    // open with its rows, as the next step fills that same Phone0.
    click("AddPhone");
    save();
    EXPECT_THAT(dismissAlert(),
                ElementsAre("Warning", "Contact form is invalid. Please check all fields and try again.", "OK"));
    fill("Phone0", "555 0100");
    click("AddEmail");
    // No field is clicked here: AddEmail has to move the focus into the row it adds.
    type("zoe@example.com");
    screenshot("contact-form");
    save();

    // The list is read again after a new sign-in, so the contact and its link must come from what
    // was stored.
    signIn();
    open("C0001");
    screenshot("contacts");
    EXPECT_EQ(listed().first(), "Zoë O'Neil");
    EXPECT_EQ(listed().value(1), fromService.first());
    EXPECT_THAT(textsIn("ContactListView").first(3), ElementsAre("Zoë O'Neil", "555 0100", "zoe@example.com"));
}

// The phones go from 111, 222, 333 to 111, 222, 999 by typing, to 111, 999 when row 1 goes, to
// 111, 999, 444 by adding, and to 999, 444 when row 0 goes. Rows are named by position, so after a
// removal the later ones move up and must take their typed text along.
TEST_F(Contacts, EditingKeepsWhatWasTypedWhileRowsComeAndGo)
{
    open();
    link("Rosemary Berg");
    click("editButton");
    EXPECT_EQ(title(), "Edit Rosemary Berg");
    EXPECT_FALSE(isShown("ContactListSwitcher"));
    fill("FormMiddleName", "Lee");
    fill("Phone2", "999");
    click("RemovePhone1");
    EXPECT_EQ(text("Phone1"), "999");
    click("AddPhone");
    type("444");
    click("RemovePhone0");
    save();
    EXPECT_THAT(textsIn("ContactListView"), ElementsAre("Rosemary Berg Lee", "999", "444"));
    // Still the three cards of the fixture: an edit changes the card in place and does not add
    // one.
    EXPECT_THAT(book.GetAllContacts(), SizeIs(3));
}

TEST_F(Contacts, TheBooksFailureIsToldInTheSessionLanguage)
{
    session().CurrentLang = "de-DE";
    open();
    link("Mary Lind");
    click("editButton");
    // Another program takes the card away meanwhile.
    for (const LocalContact &contact : book.GetAllContacts()) {
        // The form is already open on Mary's card when its file goes, so the failure comes with
        // the save and not with the opening. The file is named after the contact's UID.
        if (contact.GivenName == "Mary")
            ASSERT_TRUE(QFile::remove(folder.filePath("cards/" + contact.UID + ".vcf")));
    }
    fill("FormMiddleName", "Lee");
    save();
    EXPECT_THAT(dismissAlert(),
                ElementsAre("Fehler", "Fehler:Der Kontakt ist nicht mehr im Adressbuch.", "in Ordnung"));
    // The form must stay in front after the failure, with the user's input still at hand.
    EXPECT_TRUE(front<ContactPage>());
}

// Both customers link the same card. The second customer's page lies on top of the first's, so
// leave() at the end returns to C0010, whose link must have survived the removal under C0001.
TEST_F(Contacts, EachCustomerHasItsOwnLinkAndRemovingLeavesTheCard)
{
    open();
    link("Mary Lind");
    open("C0001");
    link("Mary Lind");
    click("editButton");
    click("RemoveButton");
    answer("Cancel");
    EXPECT_TRUE(front<ContactPage>());
    click("RemoveButton");
    answer("Continue ");
    settle();
    EXPECT_THAT(listed(), Not(Contains("Mary Lind")));

    leave();
    EXPECT_THAT(listed(), ElementsAre("Mary Lind"));
    EXPECT_THAT(book.GetAllContacts(), SizeIs(3));
}

TEST_F(Contacts, WhenNothingCanBeCreatedTheFormStaysAsTyped)
{
    // Its folder would have to be made inside a file.
    AddressBookWorker unwritable(platform.dataFolder + "/LoginUser.db3/cards");
    // One round has a book that cannot write, the other has no book at all, and both must end in
    // the same error. With nullptr last, platform.contacts no longer points to the local worker
    // when that is destroyed, while app lives on until the fixture's destructor.
    for (IContactsManager *addressBook : std::initializer_list<IContactsManager *>{&unwritable, nullptr}) {
        platform.contacts = addressBook;
        open();
        fillNewContact();
        save();
        EXPECT_EQ(dismissAlert().value(0), "Error");
        EXPECT_EQ(text("FormFamilyName"), "O'Neil");
        leave();
        EXPECT_THAT(listed(), IsEmpty());
    }
}

// A folder stands where the database of links belongs, so the link cannot be stored although the
// card can. The first save therefore gets half way: the card exists, the link does not. The second
// must reuse that card, which gives 3 + 1 = 4 cards and not 5.
TEST_F(Contacts, SavingAgainAfterAFailedLinkCreatesNoTwin)
{
    const QString links = platform.dataFolder + "/CustomerContacts1.db3";
    QDir().mkdir(links);
    // Not open(), because the alert about the unusable path comes up with the customer and has to
    // be dismissed before the tab can be clicked.
    openCustomer("C0010");
    EXPECT_TRUE(dismissAlert().value(1).contains(links));
    click("ShowContactsTab");
    fillNewContact();
    save();
    EXPECT_EQ(dismissAlert().value(0), "Error");

    QDir().rmdir(links);
    save();
    EXPECT_THAT(listed(), ElementsAre("Zoë O'Neil"));
    EXPECT_THAT(book.GetAllContacts(), SizeIs(4));
}

TEST_F(Contacts, OneHugeWordIsCutOnTheCardAndAskedAboutWholeAtOnce)
{
    const QString name(1 << 20, u'n');
    const QString phone(1 << 20, u'7');
    const QString email(1 << 20, u'e');
    const QString reply = R"({"Table":[{"cid":"C0010","Ctype":"S","Name":"%1","Phone1":"%2","Phone2":null,
                                        "Email1":"%3","Email2":null}]})";
    service.answer(GET(17), reply.arg(name, phone, email).toUtf8());
    // The result is dropped, so that the time spent on signing in does not count towards the limit
    // below.
    TimedApplication::takeLongest();
    open();
    settle();
    render();
    EXPECT_LT(TimedApplication::takeLongest(), 250);
    // Each text has 1 << 20 = 1,048,576 characters without a break. The card shows the shortened
    // rowText of it, and the limit of 250 is what makes the shortening necessary.
    EXPECT_THAT(textsIn("ContactListView"), ElementsAre(rowText(name), rowText(phone), rowText(email)));
    screenshots("contacts-huge");

    const QList<std::tuple<QString, QString>> cases{
        {phone, "Do you want to call " + phone + "?"},
        {email, "Do you want to send an email to " + email + "?"},
    };
    for (const auto &[line, question] : cases) {
        // The click has to look for the shortened text, as that is what the card shows, while the
        // question must hold the whole number or address.
        clickText(rowText(line));
        EXPECT_EQ(text("alertMessage"), question);
        settle();
        render();
        EXPECT_LT(TimedApplication::takeLongest(), 250);
        screenshots("alert-huge");
        answer("No");
        settle();
    }
}

TEST_F(Contacts, AHugeWordIsShownAndEditedWholeWithoutHoldingTheWindow)
{
    const auto contact = book.CreateContact({.GivenName = hugeWord,
                                             .FamilyName = "Huge",
                                             .MiddleName = QString(300, u'm'),
                                             .Phones = {hugeWord},
                                             .Emails = {hugeWord}});
    ASSERT_TRUE(contact);
    TimedApplication::takeLongest();
    app->openContact("C0010", *contact);
    for (const QString field : {"FormGivenName", "Phone0", "Email0"}) {
        EXPECT_EQ(text(field), hugeWord) << qPrintable(field);
        click(field);
        // The click may put the cursor anywhere in the word. End takes it behind the last
        // character, so that "!" is appended.
        press(Qt::Key_End);
        type("!");
        EXPECT_EQ(text(field), hugeWord + '!') << qPrintable(field);
    }
    fill("Email0", "ann@example.com");
    screenshots("contact-form-huge");
    // Measured before the save, so the limit covers showing and editing but not the writing of the
    // card.
    EXPECT_LT(TimedApplication::takeLongest(), longestEventMs);
    save();

    const QList<LocalContact> saved = book.GetAllContacts();
    // Looked up by family name, since the given name was changed and the fixture's three cards are
    // in the list too.
    const auto edited = std::find_if(saved.begin(), saved.end(), [](auto &c) { return c.FamilyName == "Huge"; });
    ASSERT_NE(edited, saved.end());
    EXPECT_EQ(edited->GivenName, hugeWord + '!');
    // Nobody typed in this field, and its 300 characters must still come back uncut.
    EXPECT_EQ(edited->MiddleName, QString(300, u'm'));
    EXPECT_EQ(edited->Phones, QStringList{hugeWord + '!'});
    EXPECT_EQ(edited->Emails, QStringList{"ann@example.com"}) << "typed over all of a long text";
}

} // namespace zavo::test
