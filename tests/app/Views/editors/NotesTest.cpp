/*
 * Opens the note editor on notes made through the service, works it by keys, clicks and window
 * closing, and compares the screen, the calls the service received and the rows left in the notes
 * table. The editor saves on its button and again on leaving, so a test lets the application
 * settle before it reads the table. Failing, stalling or releasing an endpoint puts a user action
 * between a request and its answer. Stored rows are read as subject, kind and text joined by '|'.
 */
#include "app/Views/editors/Notes.h"

#include "app/Views/account/LoginPage.h"
#include "app/controls/TextWindow.h"
#include "service/Resources/Lang.h"
#include "tests/app/Views/editors/EditorTest.h"
#include "tests/support/app/EventClock.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zavo::test {

constexpr Endpoint createNote = POST(11);
constexpr Endpoint updateNote = POST(2);
constexpr Endpoint deleteNote = POST(14);

struct NoteEditor : EditorTest
{
    // Empties the table first, so that notes() returns just what the test itself has made.
    NoteEditor() { sandbox.database().execute("DELETE FROM notes"); }

    // Waits until the service has made the note. Its kind reads back as 1, hence the "P001|1|" at
    // the start of the rows expected wherever the kind is left alone.
    ZAVONote create(const QString &text)
    {
        return await(app->ZAVOManager.CreateNoteAsync("P001", text, NoteKind::Weakness)).value;
    }

    void open(const ZAVONote &note)
    {
        app->openNote({note, "Add Note", "Save Note", "P001", "Espresso Beans 250 g", "Product:"});
    }

    QStringList notes() { return stored("SELECT subject, kind, text FROM notes"); }
};

TEST_F(NoteEditor, TextAndKindAreSavedAsTypedByTheButtonAndOnceOnLeaving)
{
    const ZAVONote note = create("");
    open(note);
    EXPECT_THAT(textsIn("NoteStack"),
                ElementsAre("Product:", "Espresso Beans 250 g", "Enter Note here", "Type", "Weakness", "Date Created",
                            note.DateMod, "Created By", "demo@example.com", "Save Note"));
    type(awkwardText);
    // Tab goes from the text to the kind and Space opens its choices, so the kind can be changed
    // without the mouse.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_THAT(choices(), ElementsAre("Strength", "Weakness", "Opportunity", "Threat", "Note"));
    pick("Threat");
    EXPECT_EQ(text("TypeLabel"), "Threat");
    screenshots("note");
    click("SaveButton");
    settle();
    // The kind is stored as its place among the choices counted from 0: Strength 0, Weakness 1,
    // Opportunity 2, Threat 3.
    EXPECT_THAT(notes(), ElementsAre("P001|3|" + awkwardText));
    EXPECT_EQ(session().CurrentNote.CVNote, awkwardText);
    EXPECT_TRUE(item("SaveButton")->hasActiveFocus());

    fill("NoteField", "later");
    press(Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(notes(), ElementsAre("P001|3|later"));
    // One call comes from the button and one from leaving. A third would mean that leaving had
    // saved twice.
    EXPECT_THAT(service.calls(updateNote), SizeIs(2));
}

TEST_F(NoteEditor, BackAfterSaveSendsTheTextAgain)
{
    open(create(""));
    type("new");
    click("SaveButton");
    settle();
    // Changes the row behind the editor, so that "new" can be in the table at the end only if
    // leaving sends the text again.
    sandbox.database().execute("UPDATE notes SET text = 'changed elsewhere'");
    press(Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(notes(), ElementsAre("P001|1|new"));
    EXPECT_THAT(service.calls(updateNote), SizeIs(2));
}

TEST_F(NoteEditor, AHugeWordIsEditedWholeWithoutHoldingTheWindow)
{
    const ZAVONote note = create(hugeWord);
    ASSERT_EQ(note.CVNote, hugeWord);
    // The result is dropped: taking it here keeps earlier events out of the time that is checked
    // at the end.
    TimedApplication::takeLongest();
    open(note);
    settle();
    click("NoteField");
    press(Qt::Key_Home, Qt::ControlModifier);
    type("<");
    // Backspace removes the '>' just typed, then Shift+Left selects the last character of the word
    // and ']' replaces it. What stays is '<', the word without its last character, and ']'.
    press(Qt::Key_End, Qt::ControlModifier);
    type(">");
    press(Qt::Key_Backspace);
    press(Qt::Key_Left, Qt::ShiftModifier);
    type("]");
    EXPECT_EQ(text("NoteField"), '<' + hugeWord.chopped(1) + ']');
    screenshots("note-huge");

    press(Qt::Key_Home, Qt::ControlModifier);
    // The field shows one piece of the text at a time. start() is where that piece begins in the
    // whole text, so start plus size is where it ends.
    const auto *shown = item("NoteField")->findChild<TextWindow *>();
    const auto end = [shown] { return shown->start() + shown->piece().size(); };
    // The view is found by its place among the children, so the type is checked before its content
    // is used.
    QQuickItem *view = item("NoteField")->childItems().value(1);
    ASSERT_TRUE(view->inherits("QQuickFlickable"));
    QQuickItem *area = view->property("contentItem").value<QQuickItem *>()->childItems().value(0);
    // Gives the place in the whole text of the character at the top left of the view. positionAt
    // counts within the shown piece, so the start of the piece is added.
    const auto atTop = [&] {
        int position = 0;
        QMetaObject::invokeMethod(area, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, 0),
                                  Q_ARG(qreal, view->property("contentY").toReal()));
        return shown->start() + position;
    };
    // The second round starts from a window that has already been moved.
    for (int scroll = 0; scroll < 2; ++scroll) {
        const qsizetype before = end();
        settle();
        // The greatest contentY puts the view at the end of the current piece, which is what makes
        // the window move on during settle().
        view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
        const int top = atTop();
        settle();
        EXPECT_GT(end(), before) << "scrolling to the end of the window moves it on";
        // Both places count in the whole text, so they can be compared although the piece has
        // changed in between. The view may be off by up to 200 characters.
        EXPECT_NEAR(atTop(), top, 200) << "the view stays where it was";
    }
    EXPECT_GT(shown->start(), 0);
    EXPECT_EQ(text("NoteField"), '<' + hugeWord.chopped(1) + ']');
    EXPECT_LT(TimedApplication::takeLongest(), longestEventMs);
    goBack();
    settle();
    EXPECT_THAT(notes(), ElementsAre("P001|1|<" + hugeWord.chopped(1) + ']'));
}

TEST_F(NoteEditor, UndoAfterSelectingAllOfALongTextTakesBackTheLastChangeOfAllOfIt)
{
    QString pasted;
    while (pasted.size() < 108'000)
        pasted += "espresso beans for the finch ";
    open(create(""));
    click("NoteField");
    QGuiApplication::clipboard()->setText(pasted);
    press(Qt::Key_V, Qt::ControlModifier);
    // Selecting everything must not become a step of its own for undo: the one undo below has to
    // take back "ab" and leave the paste.
    type("ab");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("NoteField"), pasted);
    press(Qt::Key_A, Qt::ControlModifier);
    // Delete, undo, redo, undo: the text goes, comes back, goes and comes back, so the whole paste
    // has to be saved on leaving.
    press(Qt::Key_Delete);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Y, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    goBack();
    settle();
    EXPECT_THAT(notes(), ElementsAre("P001|1|" + pasted));
}

TEST_F(NoteEditor, ALongSelectionLeavesTheWindowStillWhileIdle)
{
    QString paragraphs;
    // Each paragraph is 1991 characters with its line break, so the loop stops after 31 of them,
    // at 61721 characters.
    while (paragraphs.size() < 60'000)
        paragraphs += QString(1'990, u'p') + '\n';
    open(create(paragraphs));
    click("NoteField");
    // From the middle, so that a window about the selection and its lines would take in more than its reach.
    const auto number = [this](const char *name) { return item("NoteField")->property(name).toInt(); };
    press(Qt::Key_End, Qt::ControlModifier);
    // The number of characters that Up passes depends on how the lines wrap, so the loop goes by
    // the cursor position. The limit of 2000 ends it should the cursor stop moving.
    for (int line = 0; line < 2'000 && number("cursorPosition") > 40'000; ++line)
        press(Qt::Key_Up);
    for (int line = 0; line < 2'000 && number("selectionEnd") - number("selectionStart") < 15'800; ++line)
        press(Qt::Key_Up, Qt::ShiftModifier);
    settle();
    int moves = 0;
    // Connected after settling, so that moves caused by opening and selecting are not counted,
    // only those made while nothing happens.
    QObject::connect(item("NoteField")->findChild<TextWindow *>(), &TextWindow::moved, [&moves] { ++moves; });
    for (int turn = 0; turn < 20; ++turn)
        settle();
    EXPECT_EQ(moves, 0);
    const int start = item("NoteField")->property("selectionStart").toInt();
    const int end = item("NoteField")->property("selectionEnd").toInt();
    EXPECT_GE(end - start, 15'800);
    type("x");
    goBack();
    settle();
    // The selection is given in places of the whole text, not of the shown piece, so the same
    // numbers can be used on the original string.
    EXPECT_THAT(notes(), ElementsAre("P001|1|" + QString(paragraphs).replace(start, end - start, "x")));
}

TEST_F(NoteEditor, AnUnknownKindShowsAsNoteAndAPlaceholderOpensNoEditor)
{
    // With the creation failing, what create() returns has no stored note behind it, and opening
    // it must end in an alert and not in an editor.
    service.fail(createNote);
    open(create(""));
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", "Error:Not Found", "OK"));
    EXPECT_TRUE(isAtRoot());

    open({.NoteID = 1, .CVNote = "x", .sortid = 9});
    EXPECT_EQ(text("TypeLabel"), "Note");
}

TEST_F(NoteEditor, ABlankNoteIsDeletedOnceAndLaterTextBecomesANewNote)
{
    open(create("old"));
    // Spaces and line breaks alone count as blank.
    fill("NoteField", " \n ");
    click("SaveButton");
    EXPECT_THAT(dismissAlert(), ElementsAre("Note Error", "Note Cannot be Blank", "OK"));
    settle();
    goBack();
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_FALSE(hasPopup());
    EXPECT_THAT(notes(), IsEmpty());
    // The button has already deleted the note, so leaving must neither send a second delete nor
    // show the alert again.
    EXPECT_THAT(service.calls(deleteNote), SizeIs(1));

    open(create(""));
    click("SaveButton");
    dismissAlert();
    settle();
    // The blank save has removed the row, so this text needs a new one. The later "newer" has to
    // change that same row, since exactly one may be left at the end.
    fill("NoteField", "new");
    click("SaveButton");
    settle();
    fill("NoteField", "newer");
    goBack();
    settle();
    EXPECT_THAT(notes(), ElementsAre("P001|1|newer"));
}

TEST_F(NoteEditor, TextTypedWhileTheBlankNoteIsDeletedOnLeavingIsKept)
{
    open(create(""));
    service.stall(deleteNote);
    goBack();
    dismissAlert();
    // The text is typed while the delete is held at the service. When the answer comes the field
    // is no longer blank, and the text must be stored again with its kind.
    service.waitUntilHeld(deleteNote);
    fill("NoteField", "second thoughts");
    service.release(deleteNote);
    settle();
    EXPECT_THAT(notes(), ElementsAre("P001|1|second thoughts"));
}

TEST_F(NoteEditor, AFailedSaveKeepsTheTextUntilTheUserLetsItGo)
{
    open(create("old"));
    fill("NoteField", "new");
    service.fail(updateNote);
    click("SaveButton");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", serverError, "OK"));

    // Closing tries the save once more. As that fails too, the alert now warns of the loss and
    // lets the user choose; Cancel keeps both the window and the text.
    closeWindow();
    EXPECT_THAT(alert(), ElementsAre("Error", serverError + losing, Lang::Continue_(), "Cancel"));
    answer("Cancel");
    goBack();
    answer("Cancel");
    settle();
    EXPECT_FALSE(closed);
    EXPECT_EQ(text("NoteField"), "new");

    // Clears the count, so that it covers this last leaving alone: one more try, and none after
    // the user has agreed to lose the text.
    service.forgetCalls();
    goBack();
    answer(Lang::Continue_());
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_FALSE(hasPopup());
    EXPECT_THAT(service.calls(updateNote), SizeIs(1));
}

TEST_F(NoteEditor, BackWaitsBehindAStalledSaveAndOnlyTheLastFailureIsReported)
{
    open(create("old"));
    fill("NoteField", "new");
    service.stall(updateNote);
    click("SaveButton");
    service.waitUntilHeld(updateNote);
    goBack();
    // While the first save is held, leaving sends nothing of its own: the loader covers the
    // editor, the field takes no input and one request is pending.
    EXPECT_TRUE(isShown("LoaderStack"));
    EXPECT_FALSE(item("NoteField")->isEnabled());
    EXPECT_EQ(app->ZAVOManager.pendingRequests(), 1);

    // Without the row both the held save and the one for leaving fail. A single alert may come of
    // it, so nothing is left open after one answer.
    sandbox.database().execute("DELETE FROM notes");
    service.release(updateNote);
    answer("Cancel");
    settle();
    EXPECT_FALSE(hasPopup());
    EXPECT_THAT(service.calls(updateNote), SizeIs(2));
    EXPECT_EQ(text("NoteField"), "new");
}

TEST_F(NoteEditor, ClosingTheWindowSavesFirst)
{
    open(create("old"));
    fill("NoteField", "new");
    closeWindow();
    // The window closes only after the save has been answered, so the test has to wait for it.
    ASSERT_TRUE(eventually([this] { return closed; }));
    EXPECT_THAT(notes(), ElementsAre("P001|1|new"));
    EXPECT_THAT(service.calls(updateNote), SizeIs(1));
}

TEST_F(NoteEditor, AfterALongSleepAFailedSaveCanBeTriedAgain)
{
    open(create("old"));
    fill("NoteField", "new");
    service.fail(updateNote);
    resumeAfterLongSleep();
    EXPECT_TRUE(front<LoginPage>());
    answer("Try Again");
    // Waits for the alert of the second failure before the service is restored. Restored any
    // sooner, the first retry might already succeed.
    alert();
    service.restore(updateNote);
    answer("Try Again");
    settle();
    EXPECT_THAT(notes(), ElementsAre("P001|1|new"));
}

} // namespace zavo::test
