/*
 * Closes the window while an editor waits for a save that the service holds back, and checks what
 * the user is asked, what is sent and what is stored. One suite runs two tests over a table of
 * saves: the endpoint is stalled, the save begun, and the window closed once the request has
 * arrived. The other starts from a close that was cancelled half way through a stack of three
 * editors and checks that nothing given up in it is forgotten. In both, the service must be
 * restored before a save is sent again, or that one would hang too.
 */
#include "service/Resources/Lang.h"
#include "tests/app/Views/editors/EditorTest.h"
#include "tests/support/app/EventClock.h"

namespace zavo::test {
namespace {

// Declared ahead because the two types need each other: the fixture takes HangingSave as its
// parameter, and HangingSave holds a pointer to one of the fixture's methods.
struct HangingSave;

/// The window is closed while an editor's save hangs: the service has read the request and never answers.
class ClosingDuringAHangingSave : public EditorTest, public testing::WithParamInterface<HangingSave>
{
public:
    // Starts with the focus in the subject, and Tab leads on to the text. It returns while the
    // request is still on its way, as do the other two beginnings, so the caller has to wait for
    // the service.
    void sendNotification()
    {
        app->openNotification(std::make_shared<NTF>());
        type("Subject");
        press(Qt::Key_Tab);
        type("Text");
        click("RecipientText");
        pick("Selin Şahin");
        click("SendNotificationButton");
    }

    void saveNote()
    {
        openNote();
        click("SaveButton");
    }

    // Going back from a changed note saves it just as the button does, so this ends in the same
    // request as saveNote.
    void leaveNote()
    {
        openNote();
        goBack();
    }

protected:
    // Clears the table first, so that a count of the notes with the text "new" is 1 when the
    // change arrived and 0 when it did not.
    void openNote()
    {
        sandbox.database().execute("DELETE FROM notes");
        const ZAVONote note = await(app->ZAVOManager.CreateNoteAsync("P001", "old", NoteKind::Weakness)).value;
        app->openNote({note, "Add Note", "Save Note", "P001", "Espresso Beans 250 g", "Product:"});
        fill("NoteField", "new");
    }

    /// Gives the one question that the close asks.
    QStringList closeDuringTheSave();

    /// After one question, and without holding the window.
    void expectClosed()
    {
        // The close is finished by the event loop, not by the answer itself, so it has to be
        // waited for. The alert count and the longest event are both measured from the point in
        // closeDuringTheSave just before the window was closed.
        EXPECT_TRUE(eventually([this] { return closed; }));
        EXPECT_EQ(app->shell().dialogs().alertCount() - m_alertsBefore, 1);
        EXPECT_LT(TimedApplication::takeLongest(), 250);
    }

private:
    int m_alertsBefore = 0;
};

struct HangingSave
{
    const char *name;
    Endpoint endpoint;
    // Called through this->* once the endpoint is stalled. It must be a public method of the
    // fixture, as the table below takes its address from outside the class.
    void (ClosingDuringAHangingSave::*begin)();
    /// What the service holds when the change has arrived.
    QString stored;

    // GoogleTest finds this function by the type of its argument. PrintToStringParamName turns its
    // output into the last part of the test's name, so each name must be unique and hold no blanks
    // or punctuation.
    friend void PrintTo(const HangingSave &save, std::ostream *out) { *out << save.name; }
};

const HangingSave hangingSaves[] = {
    {"NotificationSend", POST(50), &ClosingDuringAHangingSave::sendNotification,
     "SELECT count(*) FROM notifications WHERE head = 'Subject' AND status = 2"},
    {"NoteSave", POST(2), &ClosingDuringAHangingSave::saveNote, "SELECT count(*) FROM notes WHERE text = 'new'"},
    {"NoteBack", POST(2), &ClosingDuringAHangingSave::leaveNote, "SELECT count(*) FROM notes WHERE text = 'new'"},
};

// Defined here and not in the class, since reading the parameter's members needs the complete
// HangingSave. The order matters: stall before the save begins, and close only when the service
// holds the request, or the close might come before there is anything to cancel.
QStringList ClosingDuringAHangingSave::closeDuringTheSave()
{
    service.stall(GetParam().endpoint);
    (this->*GetParam().begin)();
    service.waitUntilHeld(GetParam().endpoint);
    m_alertsBefore = app->shell().dialogs().alertCount();
    TimedApplication::takeLongest();
    closeWindow();
    return alert();
}

TEST_P(ClosingDuringAHangingSave, ContinueClosesTheWindowWithoutSendingAgain)
{
    const auto tellsWhy = [](const QString &message) { return message.startsWith("Error:The request was cancelled."); };
    EXPECT_THAT(closeDuringTheSave(),
                ElementsAre("Error", testing::Truly(tellsWhy), Lang::Continue_(), Lang::TryAgain()));
    answer(Lang::Continue_());
    expectClosed();
    // The one call is the stalled one. Continue gives the change up and must not send it again.
    EXPECT_THAT(service.calls(GetParam().endpoint), SizeIs(1));
}

TEST_P(ClosingDuringAHangingSave, TryAgainSendsOnceMoreAndThenCloses)
{
    closeDuringTheSave();
    // Restored before the answer, because Try Again sends at once. Two calls then reach the
    // service, yet the count in the database is 1, so the change was stored once.
    service.restore(GetParam().endpoint);
    answer(Lang::TryAgain());
    expectClosed();
    EXPECT_THAT(service.calls(GetParam().endpoint), SizeIs(2));
    EXPECT_THAT(stored(GetParam().stored), ElementsAre("1"));
}

INSTANTIATE_TEST_SUITE_P(Each, ClosingDuringAHangingSave, testing::ValuesIn(hangingSaves),
                         testing::PrintToStringParamName());

/// A close in which the user gives inputs up, and which then keeps the window open: a note on top whose save hangs,
/// and two notifications under it with text that was not sent. Continue on the note's question and on the upper
/// notification's, Cancel on the lower one's.
class AfterACancelledClose : public EditorTest
{
protected:
    static constexpr Endpoint updateNote = POST(2);

    // From bottom to top the stack is Under, Over, note, and the close asks from the top down.
    // Continue for the note and for Over is followed by Cancel for Under, which keeps the whole
    // window open.
    AfterACancelledClose()
    {
        compose("Under");
        compose("Over");
        sandbox.database().execute("DELETE FROM notes");
        const ZAVONote note = await(app->ZAVOManager.CreateNoteAsync("P001", "old", NoteKind::Weakness)).value;
        app->openNote({note, "Add Note", "Save Note", "P001", "Espresso Beans 250 g", "Product:"});
        fill("NoteField", "new");
        service.stall(updateNote);
        click("SaveButton");
        service.waitUntilHeld(updateNote);

        closeWindow();
        answer(Lang::Continue_());
        // The message is the second entry, after the title. value(1) gives an empty string on a
        // shorter list, so a missing alert fails the comparison instead of the access.
        EXPECT_EQ(alert().value(1), closeUnsent);
        answer(Lang::Continue_());
        EXPECT_EQ(alert().value(1), closeUnsent);
        answer("Cancel");
        settle();
        EXPECT_FALSE(closed);
        service.restore(updateNote);
    }

    void compose(const QString &subject)
    {
        app->openNotification(std::make_shared<NTF>());
        type(subject);
    }

    QStringList notes() { return stored("SELECT text FROM notes"); }
    // The ids up to 5 belong to the notifications that the sandbox starts with, and status 1 marks
    // a draft.
    QStringList drafts() { return stored("SELECT head FROM notifications WHERE id > 5 AND status = 1"); }

    const QString closeUnsent = "A notification has not been sent. Close anyway?";
};

// The note now goes out without a question, as its service answers again. Over is asked about a
// second time although it was given up in the first close: a Continue holds for one close only.
// Text dropped this way leaves no draft.
TEST_F(AfterACancelledClose, ALaterCloseSendsTheNoteAndAsksAboutEachNotification)
{
    closeWindow();
    EXPECT_EQ(alert().value(1), closeUnsent);
    answer(Lang::Continue_());
    EXPECT_EQ(alert().value(1), closeUnsent);
    answer(Lang::Continue_());
    EXPECT_TRUE(eventually([this] { return closed; }));
    EXPECT_THAT(notes(), ElementsAre("new"));
    EXPECT_THAT(drafts(), IsEmpty());
}

// The note that was given up in the cancelled close is still unsaved and is sent on going back.
// The second goBack leaves Over, which becomes a draft; Under stays open and so is not among the
// drafts.
TEST_F(AfterACancelledClose, BackSendsTheNoteAndKeepsTheNotificationAsADraft)
{
    goBack();
    settle();
    EXPECT_THAT(notes(), ElementsAre("new"));
    goBack();
    EXPECT_THAT(dismissAlert(), Contains("The notification that you had not sent was saved as a draft"));
    settle();
    EXPECT_THAT(drafts(), ElementsAre("Over"));
}

} // namespace
} // namespace zavo::test
