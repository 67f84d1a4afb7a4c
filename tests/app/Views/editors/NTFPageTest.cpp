/*
 * Exercises the notification editor from the user's side: its modes, recipients, sending, drafts,
 * deleting, and what becomes of typed text when the page or the window goes away. A send is a
 * chain of requests, first storing the notification, then one send for each recipient, then a
 * change of status. Many tests stop that chain at one link by failing, stalling or dropping the
 * answer, and then count requests and read the rows to see where it goes on. New notifications get
 * ids from 6, because the sandbox starts with five.
 */
#include "app/Views/editors/NTFPage.h"

#include "app/shell/Sender.h"
#include "service/Resources/Lang.h"
#include "tests/app/Views/editors/EditorTest.h"
#include "tests/support/app/EventClock.h"

#include <QAccessible>
#include <QClipboard>
#include <QTest>

namespace zavo::test {

constexpr Endpoint storeNotification = POST(50);
constexpr Endpoint sendNotification = POST(51);
constexpr Endpoint changeStatus = POST(52);
constexpr Endpoint readColleagues = GET(102);

struct NotificationEditor : EditorTest
{
    // Gives the users names the tests can pick: 1 is Me, 2 is Ann and the others are Bob, with 3
    // the one that appears in the requests. The session's sender is dropped and fetched after the
    // renaming, so that it carries the new name.
    NotificationEditor()
    {
        sandbox.database().execute("UPDATE users SET name = CASE id WHEN 1 THEN 'Me' WHEN 2 THEN 'Ann' ELSE 'Bob' END");
        session().CurrentSender.reset();
        await(currentSender(&app->ZAVOManager));
    }

    // Gives the editor a copy of its own, so what is typed does not change the caller's value.
    void open(const NTF &notification = {}) { app->openNotification(std::make_shared<NTF>(notification)); }

    // Takes the first entry without a check, so the box must not be empty.
    void openFirstOf(int box) { open(await(app->ZAVOManager.GetNTF(box)).value.first()); }

    // Relies on a new notification having the focus in the subject. With an empty list it leaves
    // the line of recipients empty.
    void compose(const QStringList &recipients)
    {
        open();
        type("Subject");
        press(Qt::Key_Tab);
        type("Text");
        for (const QString &name : recipients)
            address(name);
    }

    void address(const QString &name)
    {
        click("RecipientText");
        pick(name);
    }

    // Waits for the outcome. Tests that hold a request back click the button directly instead and
    // wait for the service.
    void use(const QString &button)
    {
        click(button + "NotificationButton");
        settle();
    }

    /// What was stored beyond the sandbox's own five.
    QStringList added() { return stored("SELECT status, head, text FROM notifications WHERE id > 5"); }

    // Puts a request's first four parameters on one line and trims the end, so a send reads "6 3"
    // for notification 6 and user 3, and a change of status reads "6 1 0 2".
    QStringList requests(Endpoint endpoint)
    {
        QStringList lines;
        for (const Call &call : service.calls(endpoint))
            lines.append(QStringList{call.para(1), call.para(2), call.para(3), call.para(4)}.join(' ').trimmed());
        return lines;
    }
};

// An id of 0 or below picks one of the new kinds, and with a real id the status decides between
// draft and read. Id 0 starts empty and ignores the text it is given; the others show it with
// "\r\n" turned into "\n". Status 16 is read-only: typing has no effect and going back saves
// nothing. The other five modes each save a draft, hence 5 store requests for 6 rounds.
TEST_F(NotificationEditor, TheModeDecidesTitleButtonsAndEditing)
{
    const std::tuple<int, int, QString, QString> modes[] = {
        {0, 0, "New Notification", "Save Send"},
        {-1, 0, "Forward Notification", "Send"},
        {-2, 0, "Reply Notification", "Send"},
        {-3, 0, "Send Notification", "Send"},
        {7, 1, "Draft Notification", "Delete Forward Send"},
        {7, 16, "Read Notification", "Delete Reply Forward"},
    };
    for (const auto &[id, status, heading, buttons] : modes) {
        SCOPED_TRACE(heading.toStdString());
        open({.NotificationID = id, .StatusID = status, .MessageText = "a\r\nb", .SendRecipients = {{2, "", "Ann"}}});
        EXPECT_EQ(title(), heading);
        EXPECT_EQ(textsIn("mailButtons").join(' '), buttons);
        EXPECT_EQ(text("MessageText"), id == 0 ? "" : "a\nb");
        EXPECT_FALSE(isShown("RelatedCustText") || isShown("RelatedProdLabel"));
        EXPECT_EQ(item("RecipientText")->isEnabled(), status != 16);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(item("RecipientText"))->state().disabled, status == 16);
        fill("MessageHeader", "typed");
        EXPECT_EQ(text("MessageHeader"), status == 16 ? "" : "typed");
        goBack();
        if (status != 16)
            EXPECT_EQ(dismissAlert().first(), "Saved");
    }
    settle();
    EXPECT_THAT(service.calls(storeNotification), SizeIs(5));
}

TEST_F(NotificationEditor, TheRecipientLineOffersOnlyWhatItCanDo)
{
    // Asks for the interface anew each time, because opening a second notification puts another
    // page, with a line of its own, in front.
    const auto line = [this] { return QAccessible::queryAccessibleInterface(item("RecipientsList")); };
    open();
    EXPECT_EQ(line()->parent()->indexOfChild(line()), -1) << "an empty line is not read out";
    address("Ann");
    EXPECT_GE(line()->parent()->indexOfChild(line()), 0);
    EXPECT_EQ(line()->text(QAccessible::Description), "Removes a recipient");

    openFirstOf(NotificationBox::Received);
    EXPECT_EQ(line()->text(QAccessible::Description), "");
}

// Goes through the gaps one by one: nothing filled in is refused, a subject without text is asked
// about, and text without a subject is asked about with other words. Dismissing a question sends
// nothing, which the empty list of store requests confirms.
TEST_F(NotificationEditor, SendAsksAboutWhatIsMissingAndKeepsADraftWithoutRecipients)
{
    open();
    use("Send");
    EXPECT_THAT(dismissAlert(),
                ElementsAre("No Content", "There is no Subject or Content \r\n This will not be sent.", "OK"));
    fill("MessageHeader", "Subject");
    use("Send");
    EXPECT_THAT(
        dismissAlert(),
        ElementsAre("Are You Sure?", "There is no Message Content \r\n Do you want to send this?", "OK", "Cancel"));
    EXPECT_THAT(service.calls(storeNotification), IsEmpty());

    fill("MessageHeader", "");
    fill("MessageText", awkwardText);
    use("Send");
    EXPECT_THAT(alert(), Contains("There is no Subject \r\nDo you want to send this?"));
    answer("OK");
    EXPECT_THAT(dismissAlert(), ElementsAre("Saved", "This will be saved as a draft", "OK"));
    settle();
    EXPECT_TRUE(isAtRoot());
    // Send gives a missing subject a name with today's date, for example Draft_310305 on 5 March
    // 2031. The text must arrive unchanged, with its outer blanks, line breaks, markup and emoji.
    EXPECT_THAT(added(), ElementsAre("1|Draft_" + QDate::currentDate().toString("yyMMdd") + '|' + awkwardText));
}

TEST_F(NotificationEditor, AFailedSendStaysAndGoesOnWhereItStopped)
{
    compose({"Bob", "Ann"});
    screenshots("notification-new");
    // The request succeeds but its result says that nothing was stored. Save and Send must both
    // treat this as an error, and Send must not go on to the recipients.
    service.answer(storeNotification, R"({"Table":[{"Result":0}]})");
    for (const char *button : {"Save", "Send"}) {
        use(button);
        EXPECT_THAT(dismissAlert(), Contains("Error"));
    }
    EXPECT_THAT(service.calls(sendNotification), IsEmpty());

    service.restore(storeNotification);
    // Lets one send pass and fails the next. Bob, user 3, gets the notification and Ann, user 2,
    // does not, so a draft with status 1 remains.
    service.fail(sendNotification, 500, 1);
    use("Send");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", serverError, "OK"));
    EXPECT_THAT(added(), ElementsAre("1|Subject|Text"));

    service.restore(sendNotification);
    service.fail(changeStatus);
    fill("MessageText", "Better");
    use("Send");
    dismissAlert();
    service.restore(changeStatus);
    use("Send");
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(added(), ElementsAre("2|Subject|Better"));
    // Three sends over three tries: "6 3" reached Bob, the first "6 2" failed and the second
    // reached Ann. Bob is not sent to again, and the last try sends to nobody, since only the
    // change of status was left. The id stays 6 throughout, so the changed text went into the same
    // row.
    EXPECT_THAT(requests(sendNotification), ElementsAre("6 3", "6 2", "6 2"));
    EXPECT_THAT(requests(changeStatus), ElementsAre("6 1 0 2", "6 1 0 2"));
}

// The service stores the notification and then closes the connection. Repeating the request by
// itself could store a second one, so the editor must report the error after a single call and
// keep the text for the user to decide.
TEST_F(NotificationEditor, ASendIsMadeOnceWhenTheServiceClosesBeforeItsAnswer)
{
    compose({"Ann"});
    service.dropAnswer(storeNotification);
    use("Send");
    EXPECT_THAT(dismissAlert(),
                ElementsAre("Error", "Error:The server 127.0.0.1 closed the connection before it answered.", "OK"));
    EXPECT_THAT(service.calls(storeNotification), SizeIs(1));
    EXPECT_THAT(added(), ElementsAre("1|Subject|Text"));
    EXPECT_EQ(text("MessageText"), "Text");
}

TEST_F(NotificationEditor, WhileASendStallsNothingElseHappensAndItsFailureKeepsThePage)
{
    compose({"Ann"});
    service.stall(storeNotification);
    click("SendNotificationButton");
    service.waitUntilHeld(storeNotification);
    // While the request is held, neither button, typing, going back nor closing may have an
    // effect. None of them may be caught up on later either: the window is still open at the end
    // and the text is the one that was being sent.
    click("SendNotificationButton");
    click("SaveNotificationButton");
    fill("MessageText", "too late");
    goBack();
    closeWindow();

    // Set before the release, because the send to Ann follows as soon as the store request is
    // answered.
    service.fail(sendNotification);
    service.release(storeNotification);
    dismissAlert();
    settle();
    EXPECT_FALSE(closed);
    EXPECT_EQ(text("MessageText"), "Text");
    EXPECT_THAT(service.calls(storeNotification), SizeIs(1));
}

TEST_F(NotificationEditor, RecipientsAreRemovedByUserAndAFailureEntryIsNeverOne)
{
    // Id -1 marks an entry that tells of a failure and is no user, so the line must stay empty
    // although SendRecipients has one element.
    open({.NotificationID = 3, .StatusID = 1, .Recipient = "; ", .SendRecipients = {{-1, "Not successful", ""}}});
    EXPECT_EQ(text("RecipientsList"), "");
    // The session now holds a failure entry as its list of colleagues. The click must not offer it
    // but ask the service again, which shows as the error of the failing request.
    session().NTFRecipients = {{-1, "-", "No Recipients"}};
    service.fail(readColleagues);
    click("RecipientText");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", serverError, "OK"));

    service.restore(readColleagues);
    // Two users are now called Ann, 2 and 3. The line becomes 2, 2, 3, the last one chosen by
    // keyboard. Removing the first Ann takes out both entries of user 2, which leaves user 3; a
    // removal by name would have emptied the line.
    sandbox.database().execute("UPDATE users SET name = 'Ann' WHERE id = 3");
    address("Ann");
    address("Ann");
    click("RecipientText");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("RecipientsList"), "Ann; Ann; Ann; ");
    click("RecipientsList");
    pick("Ann");
    EXPECT_EQ(text("RecipientsList"), "Ann; ");
    EXPECT_EQ(session().CurrentNTF->SendRecipients.value(0).UserId, 3);

    click("RecipientsList");
    pick("Ann");
    EXPECT_EQ(text("RecipientsList"), "");
    // The line that had the user's attention is now empty, so the focus must move to the button
    // that adds recipients.
    EXPECT_TRUE(eventually([this] { return item("RecipientText")->hasActiveFocus(); }));
}

TEST_F(NotificationEditor, ReplyAndForwardAreEditorsOfTheirOwn)
{
    openFirstOf(NotificationBox::Received);
    screenshots("notification-read");
    use("Reply");
    EXPECT_EQ(text("MessageHeader"), "Re:Call them back");
    EXPECT_EQ(text("SenderName"), "demo@example.com");
    EXPECT_EQ(text("RecipientsList"), "Ann; ");
    EXPECT_EQ(text("RelatedProdLabel"), "Espresso Beans 250 g");
    // The reply was not changed, so going back asks and saves nothing, and the read notification
    // lies unchanged beneath it.
    goBack();
    EXPECT_EQ(title(), "Read Notification");

    openFirstOf(NotificationBox::Drafts);
    use("Forward");
    EXPECT_EQ(text("MessageHeader"), "FWD:Visit plan");
    EXPECT_EQ(text("RecipientsList"), "");
    address("Ann");
    goBack();
    EXPECT_EQ(dismissAlert().first(), "Saved");
    EXPECT_EQ(title(), "Draft Notification");
    address("Bob");
    use("Send");
    // Ann was added to the forwarded copy and must not show up in the draft below it. Draft 3
    // therefore goes to Bob, user 3, and to nobody else. It is one of the sandbox's five, so
    // added() lists just the forwarded copy.
    EXPECT_THAT(requests(sendNotification), ElementsAre("3 3"));
    EXPECT_THAT(added(), ElementsAre("1|FWD:Visit plan|Shall we go there together?"));
}

TEST_F(NotificationEditor, AHugeWordIsShownAndForwardedWholeAndAPastedOneSentWithoutHoldingTheWindow)
{
    sandbox.database().execute("UPDATE notifications SET head = :w, text = :w WHERE id = 5", {{":w", hugeWord}});
    // Read before the timing is reset, so that fetching the two long texts is not measured along
    // with the editor.
    const NTF received = await(app->ZAVOManager.GetNTF(NotificationBox::Received)).value.first();
    const QString pasted(1 << 20, u'p');
    QGuiApplication::clipboard()->setText(pasted);
    TimedApplication::takeLongest();
    open(received);
    EXPECT_EQ(text("MessageText"), hugeWord);
    click("MessageText");
    press(Qt::Key_End, Qt::ControlModifier);
    screenshots("notification-huge");

    use("Forward");
    EXPECT_EQ(text("MessageHeader"), "FWD:" + hugeWord);
    click("MessageText");
    press(Qt::Key_End, Qt::ControlModifier);
    type("!");
    EXPECT_EQ(text("MessageText"), hugeWord + '!');
    // The paste replaces the selected text, so neither the long word nor its "!" may be left. The
    // "^" typed at the start gives the text "^" + pasted that is checked after sending.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Home, Qt::ControlModifier);
    type("^");
    // Covers showing, forwarding, pasting and typing; the sending that follows is not measured.
    EXPECT_LT(TimedApplication::takeLongest(), longestEventMs);
    address("Ann");
    use("Send");
    EXPECT_THAT(added(), ElementsAre("2|FWD:" + hugeWord + "|^" + pasted));
}

TEST_F(NotificationEditor, TheRelatedButtonsOpenTheirPagesAndTypedTextOutlastsTheTrip)
{
    openFirstOf(NotificationBox::Received);
    use("Reply");
    fill("MessageText", "Will do");
    // The page of the customer or product opens on top of the reply, and goBack must return to the
    // same editor with its text, not to one that was loaded again.
    for (const auto &[button, name] :
         {std::pair("RelatedCustLabel", "Alder & Finch Café"), {"RelatedProdLabel", "Espresso Beans 250 g"}}) {
        click(button);
        settle();
        EXPECT_EQ(title(), name);
        goBack();
        EXPECT_EQ(text("MessageText"), "Will do");
    }
}

TEST_F(NotificationEditor, ALongRelatedNameKeepsToItsLineAndShowsWholeOnHoverAndOnFocus)
{
    // The phrase has 44 characters, so five of them make 220, cut here to 200: far more than one
    // line of a window 480 wide can show.
    const QString name = QString("Alder & Finch Café, Wholesale and Catering, ").repeated(5).first(200);
    const auto areaOf = [](const QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
    const auto isText = [](const QQuickItem *each) { return each->inherits("QQuickText"); };
    // Collects the line count of each text inside the button. The comparison with ElementsAre(1)
    // thus asks for one label as well as for one line.
    const auto linesOf = [&](QQuickItem *button) {
        QList<int> lines;
        for (const QQuickItem *label : findAll(isText, button))
            lines.append(label->property("lineCount").toInt());
        return lines;
    };
    window().resize(480, 640);
    // A resize takes effect later, through the event loop, and the positions measured below are
    // right only at the new width.
    ASSERT_TRUE(eventually([this] { return window().contentItem()->width() == 480; }));
    for (const QString &language : {"en-US", "de-DE"}) {
        SCOPED_TRACE(language.toStdString());
        session().CurrentLang = language;
        TimedApplication::takeLongest();
        open({.NotificationID = -3, .CustID = "C0001", .CustName = name});
        QQuickItem *related = item("RelatedCustLabel");
        // Moves the mouse into a corner, away from the button, so that no hint from hovering is up
        // while the layout is measured, and again below before the focus is tested.
        QTest::mouseMove(&window(), {1, window().height() - 1});
        render();
        EXPECT_EQ(text("RelatedCustLabel"), name);
        EXPECT_THAT(linesOf(related), ElementsAre(1));
        for (const QString &below : {"MessageText", "SendNotificationButton"})
            EXPECT_FALSE(areaOf(related).intersects(areaOf(item(below)))) << qPrintable(below);
        screenshot("notification-long-customer-" + language);

        QTest::mouseMove(&window(), areaOf(related).center().toPoint());
        EXPECT_TRUE(showsHint(name)) << "on hover";
        screenshot("notification-long-customer-hover-" + language);
        QTest::mouseMove(&window(), {1, window().height() - 1});
        // Stops after ten steps, so a button that Tab cannot reach fails the assertion instead of
        // looping for ever.
        for (int tabs = 0; tabs < 10 && !related->hasActiveFocus(); ++tabs)
            press(Qt::Key_Tab);
        ASSERT_TRUE(related->hasActiveFocus());
        EXPECT_TRUE(showsHint(name)) << "on focus";
        EXPECT_LT(TimedApplication::takeLongest(), longestEventMs);
        goBack();
        settle();
    }
}

TEST_F(NotificationEditor, DeleteMarksTheOwnSideAndStaysWhenItFails)
{
    openFirstOf(NotificationBox::Received);
    service.fail(changeStatus);
    use("Delete");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", serverError, "OK"));
    service.restore(changeStatus);
    use("Delete");

    openFirstOf(NotificationBox::Drafts);
    // The draft has been changed when it is deleted. Deleting must not store the change first,
    // which the empty list of store requests shows.
    type("changed");
    use("Delete");
    EXPECT_TRUE(isAtRoot());
    // The received notification 5 appears twice, once for the failed try and once for the repeated
    // one, with the same parameters. Draft 3 differs from it in the user, the third value and the
    // status.
    EXPECT_THAT(requests(changeStatus), ElementsAre("5 2 1 32", "5 2 1 32", "3 1 0 4"));
    EXPECT_THAT(service.calls(storeNotification), IsEmpty());
}

TEST_F(NotificationEditor, ClosingTheWindowAsksAboutTypedTextAlsoUnderAnotherPage)
{
    compose({});
    // This editor starts with text that nobody typed. Its "\r\n" becomes "\n" in the field, and
    // that difference must not count as a change, so the close asks one question, for the page
    // beneath.
    open({.NotificationID = NotificationMode::AboutItem, .MessageText = "Not\r\ntyped"});
    closeWindow();
    EXPECT_THAT(dismissAlert(), ElementsAre(Lang::Warning_(), "A notification has not been sent. Close anyway?",
                                            Lang::Continue_(), "Cancel"));
    settle();
    goBack();
    EXPECT_EQ(text("MessageText"), "Text");

    closeWindow();
    answer(Lang::Continue_());
    ASSERT_TRUE(eventually([this] { return closed; }));
    // Continue on closing drops the text. Going back, by contrast, would have kept it as a draft.
    EXPECT_THAT(added(), IsEmpty());
}

TEST_F(NotificationEditor, WhatWasNotSentBecomesADraftOnGoingBack)
{
    open();
    goBack();
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_FALSE(hasPopup());

    open();
    // One field is enough for a draft. Unlike Send, going back leaves the missing subject empty,
    // so the row reads "1||Text".
    fill("MessageText", "Text");
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_THAT(dismissAlert(),
                ElementsAre("Saved", "The notification that you had not sent was saved as a draft", "OK"));
    session().CurrentLang = "de-DE";
    open();
    // A recipient without subject or text counts as a change too. It gives the row "1||" and the
    // one stored recipient, user 2.
    address("Ann");
    goBack();
    EXPECT_THAT(dismissAlert(), ElementsAre("Saved",
                                            "Die Benachrichtigung, die Sie nicht gesendet hatten, wurde als Entwurf "
                                            "gespeichert",
                                            "in Ordnung"));
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(added(), ElementsAre("1||Text", "1||"));
    EXPECT_THAT(stored("SELECT user FROM recipients WHERE notification > 5"), ElementsAre("2"));
}

// Resuming after an hour's sleep takes the editors away without a question. The typed notification
// becomes a draft and is not sent, though it has a recipient; the one on top held only text it was
// opened with and leaves nothing behind.
TEST_F(NotificationEditor, TypedTextOfAnEditorThatIsDroppedUnaskedBecomesADraft)
{
    compose({"Ann"});
    open({.NotificationID = NotificationMode::AboutItem, .MessageText = "Not\r\ntyped"});
    resumeAfterLongSleep();
    EXPECT_THAT(dismissAlert(), Contains("Saved"));
    settle();
    EXPECT_THAT(added(), ElementsAre("1|Subject|Text"));
    EXPECT_THAT(service.calls(sendNotification), IsEmpty());
}

TEST_F(NotificationEditor, AStalledSendDoesNotGoOnInTheNextUsersName)
{
    compose({"Bob"});
    service.delay(storeNotification);
    click("SendNotificationButton");
    service.waitUntilHeld(storeNotification);
    resumeAfterLongSleep();
    fill("Entry_Username", "sales@example.com");
    fill("Entry_Password", "demo");
    click("Btn_Signin");
    // The other user must be signed in before the request is released. The rest of the chain then
    // finds a different user and has to stop with an error, so that Bob gets nothing in the wrong
    // name.
    ASSERT_TRUE(eventually([this] { return session().CurrentUserName == "sales@example.com"; }));
    service.release(storeNotification);
    EXPECT_THAT(dismissAlert(), Contains("Error:Another user has signed in."));
    EXPECT_THAT(service.calls(sendNotification), IsEmpty());
}

} // namespace zavo::test
