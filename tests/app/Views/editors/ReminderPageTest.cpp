/*
 * Works the reminder editor together with its customer picker and its calendar, and checks the
 * labels, the update calls and the stored row. The editor saves when the picker is opened and
 * again when it is left, so a visit to the picker and back makes two updates. Most tests open a
 * reminder made through the service; one has the application create it. A failed or stalled
 * endpoint shows what happens to unsaved input and to early typing.
 */
#include "app/Views/editors/ReminderPage.h"

#include "app/Views/editors/SelectCustomerPage.h"
#include "service/Resources/Lang.h"
#include "tests/app/Views/editors/EditorTest.h"
#include "tests/support/app/EventClock.h"

#include <QScopeGuard>

namespace zavo::test {

constexpr Endpoint createReminder = GET(9);
constexpr Endpoint updateReminder = POST(8);
constexpr Endpoint customerNames = GET(5);

struct ReminderEditor : EditorTest
{
    // Gives the session default options and empties the table, so that the queries return only the
    // reminders a test has made.
    ReminderEditor()
    {
        sandbox.database().execute("DELETE FROM reminders");
        session().CurrentOptions.emplace();
    }

    // Makes a reminder for C0001 on the service, then opens the editor with these values, which
    // reach the table when the editor saves. Without a text, the customer name holds a tab and a
    // line break, which the label must show as plain spacing. The due date is February 7, 2024.
    void open(int status = ReminderStatus::NotStarted, const QString &text = "")
    {
        const QDateTime start(QDate(2024, 1, 31), QTime(15, 30));
        app->openReminder(Reminder{.Reminderid = await(app->ZAVOManager.GetNewReminder("C0001")).value,
                                   .Rem_Cid = "C0001",
                                   .Rem_CName = text.isEmpty() ? "Alder \t&\n Finch" : text,
                                   .Rem_Title = text.isEmpty() ? "Offer beans" : text,
                                   .Rem_Location = text,
                                   .Rem_Details = text,
                                   .Rem_DateStart = start,
                                   .Rem_DateDue = start.addDays(7),
                                   .Rem_Status = status});
    }

    void openPicker()
    {
        click("customerRow");
        settle();
    }

    // Gives the state of both switches as one string, Started first: "on off" is started but not
    // finished.
    QString switches()
    {
        const auto state = [this](const char *name) { return item(name)->property("checked").toBool() ? "on" : "off"; };
        return QString("%1 %2").arg(state("StartedSwitch"), state("FinishedSwitch"));
    }
};

TEST_F(ReminderEditor, EveryInputIsStoredOnLeaving)
{
    open();
    EXPECT_EQ(title(), "Edit reminder");
    EXPECT_EQ(text("CustomerLabel"), "Alder & Finch");
    fill("TitleField", awkwardText);
    fill("LocationField", "Room #1 & 2");
    fill("NotesTextArea", "a\nb");
    click("FinishedSwitch");

    openPicker();
    screenshots("customer-picker");
    // Opening the picker has already saved the inputs, while the customer is still the old one.
    EXPECT_THAT(stored("SELECT customer, location FROM reminders"), ElementsAre("C0001|Room #1 & 2"));
    const QString name = stored("SELECT name FROM customers WHERE code = 'C0002'").first();
    type(name);
    click(row("CustomerListView", rows("CustomerListView").first()));
    EXPECT_TRUE(text("CustomerLabel").contains(name));

    click("dueRow");
    screenshots("calendar");
    click("previousMonth");
    const QPointF middle = window().contentItem()->boundingRect().center();
    // One notch is 120, so -240 turns two months on. The due date is in February, the button goes
    // back to January, and the wheel then leads to March.
    QWheelEvent twoNotches(middle, middle, {}, {0, -240}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &twoNotches);
    EXPECT_EQ(text("calendarMonth"), "March 2024");
    clickText(QLocale().toString(QDate(2024, 3, 15)));
    EXPECT_EQ(text("EndDateLabel"), "Friday, March 15, 2024");
    screenshots("reminder");
    goBack();
    settle();
    // The time of 15:30 is not kept: both dates are stored at midnight. Status 2 comes from the
    // switch for finished.
    EXPECT_THAT(stored("SELECT customer, title, details, datetime(start), datetime(due), status FROM reminders"),
                ElementsAre("C0002|" + awkwardText + "|a\nb|2024-01-31 00:00:00|2024-03-15 00:00:00|2"));
    EXPECT_THAT(service.calls(updateReminder), SizeIs(2));
    EXPECT_EQ(session().CurrentReminder.value_or(Reminder()).Rem_Cid, "C0002");
}

TEST_F(ReminderEditor, LeavingAfterThePickerSendsTheInputsAgain)
{
    open();
    fill("TitleField", "Call back");
    openPicker();
    press(Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_EQ(title(), "Edit reminder");
    // Changes the row behind the editor, so that the title can be right at the end only if leaving
    // sends the inputs again.
    sandbox.database().execute("UPDATE reminders SET title = 'changed elsewhere'");
    press(Qt::Key_Left, Qt::AltModifier);
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(stored("SELECT title FROM reminders"), ElementsAre("Call back"));
    EXPECT_THAT(service.calls(updateReminder), SizeIs(2));
}

TEST_F(ReminderEditor, AHugeWordIsEditedWholeWithoutHoldingTheWindow)
{
    TimedApplication::takeLongest();
    open(ReminderStatus::NotStarted, hugeWord);
    settle();
    // Only the label is cut, to 1000 characters and an ellipsis. The fields keep the whole text,
    // as the stored title shows below.
    EXPECT_EQ(text("CustomerLabel"), hugeWord.first(1000) + u'…');
    click("TitleField");
    press(Qt::Key_End, Qt::ControlModifier);
    type("!");
    screenshots("reminder-huge");
    fill("NotesTextArea", "a");
    EXPECT_LT(TimedApplication::takeLongest(), longestEventMs);
    goBack();
    settle();
    EXPECT_THAT(stored("SELECT title || '|' || details FROM reminders"), ElementsAre(hugeWord + "!|a"));
}

TEST_F(ReminderEditor, AHugeLocationIsEditedWholeWithoutHoldingTheWindow)
{
    TimedApplication::takeLongest();
    open(ReminderStatus::NotStarted, hugeWord);
    settle();
    EXPECT_EQ(text("LocationField"), hugeWord);
    click("LocationField");
    // End has to reach the end of the whole word and not of a shown part, or the '!' would be
    // stored in the middle.
    press(Qt::Key_End);
    type("!");
    EXPECT_LT(TimedApplication::takeLongest(), longestEventMs);
    goBack();
    settle();
    EXPECT_THAT(stored("SELECT location FROM reminders"), ElementsAre(hugeWord + '!'));
}

TEST_F(ReminderEditor, TheSwitchesShowTheStatusAndFollowEachOther)
{
    // Status 1 is started, 2 is finished and thereby also started, and 7 turns neither switch on.
    for (const auto &[status, shown] : {std::pair(1, "on off"), {2, "on on"}, {7, "off off"}}) {
        open(status);
        EXPECT_EQ(switches(), shown);
    }
    // Each click builds on the state before it, from "off off" as status 7 left it. Turning
    // Finished on turns Started on as well, and turning it off leaves Started alone; turning
    // Started off turns Finished off too.
    for (const auto &[pressed, shown] : {std::pair("FinishedSwitch", "on on"),
                                         {"FinishedSwitch", "on off"},
                                         {"FinishedSwitch", "on on"},
                                         {"StartedSwitch", "off off"},
                                         {"StartedSwitch", "on off"}}) {
        click(pressed);
        EXPECT_EQ(switches(), shown);
    }
}

TEST_F(ReminderEditor, TheCalendarWorksByKeyboardAndDatesFollowLanguageAndRegion)
{
    // The default locale holds for the whole process, so it is put back even when an assertion
    // ends the test early.
    const auto restoreLocale = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale("fr-FR"));
    session().CurrentLang = "de-DE";
    open();
    screenshots("reminder-german");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // The calendar follows the region alone: French names, with Monday as the first day of the
    // week.
    EXPECT_EQ(textsIn("calendar").mid(1, 2), QStringList({"janvier 2024", "lun."}));
    press(Qt::Key_Down);
    // Escape closes the calendar without taking the day that Down has moved to.
    press(Qt::Key_Escape);
    // The names come from the region, French, and the pattern with its comma and dot from the
    // language, German.
    EXPECT_EQ(text("StartDateLabel"), "mercredi, 31. janvier 2024");

    press(Qt::Key_Return);
    press(Qt::Key_PageDown);
    // A month after January 31 is the last day of February, the 29th in the leap year 2024.
    EXPECT_EQ(window().activeFocusItem()->property("text"), "jeudi 29 février 2024");
    // Shift makes the step a year, to February 2025. Home goes to the 1st, Left to January 31 and
    // Up a week back to January 24; Tab and Backtab leave the day and return to it, and Return
    // takes it.
    press(Qt::Key_PageDown, Qt::ShiftModifier);
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return})
        press(key);
    EXPECT_EQ(text("StartDateLabel"), "vendredi, 24. janvier 2025");
}

TEST_F(ReminderEditor, WithoutAReminderItCreatesOneOrDoesNotStay)
{
    app->openReminder(Reminder());
    EXPECT_THAT(dismissAlert(), Contains("Error"));
    // An id of 0 in the answer counts as no reminder, so the page must not stay open and nothing
    // may be updated.
    service.answer(createReminder, R"({"Table":[{"ReminderId":0}]})");
    app->openReminder({});
    EXPECT_THAT(dismissAlert(), Contains("Error"));
    settle();
    EXPECT_TRUE(isAtRoot());
    EXPECT_THAT(service.calls(updateReminder), IsEmpty());

    service.restore(createReminder);
    app->openReminder({});
    EXPECT_TRUE(isShown("LoaderStack"));
    settle();
    EXPECT_EQ(title(), "New reminder");
    // A new reminder is updated once before anything has been typed.
    EXPECT_THAT(service.calls(updateReminder), SizeIs(1));
    // Typed without a click first, so the title must have the focus when the page opens.
    type("Call");
    openPicker();
    goBack();
    EXPECT_EQ(title(), "Edit reminder");
    EXPECT_EQ(text("CustomerLabel"), "Not set");
    EXPECT_THAT(stored("SELECT title FROM reminders"), ElementsAre("Call"));
}

TEST_F(ReminderEditor, ClosingTheWindowAsksForAnUnsavedReminderUnderThePicker)
{
    open();
    fill("TitleField", "Keep me");
    service.fail(updateReminder);
    click("customerRow");
    // The failed save does not keep the picker from opening. The reminder below it still holds the
    // unsaved title, and closing the window must try to save it although another page is in front.
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", serverError, "OK"));
    closeWindow();
    answer("Cancel");
    settle();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(front<SelectCustomerPage>());

    service.restore(updateReminder);
    closeWindow();
    ASSERT_TRUE(eventually([this] { return closed; }));
    EXPECT_THAT(stored("SELECT title FROM reminders"), ElementsAre("Keep me"));
}

TEST_F(ReminderEditor, ThePickerFiltersByLetterAndByText)
{
    // Gives the other customers names under Z, so that A, B and C each have just one name.
    sandbox.database().execute("UPDATE customers SET name = 'Zoo' || code");
    for (const auto &[code, name] : {std::pair("C0001", "beta"), {"C0002", "Alpha"}, {"C0003", "Carl"}})
        sandbox.database().execute("UPDATE customers SET name = :n WHERE code = :c", {{":n", name}, {":c", code}});
    open();
    service.stall(customerNames);
    click("customerRow");
    service.waitUntilHeld(customerNames);
    // Typed before the names have arrived, so the filter has to be applied when they come.
    type("c");
    service.release(customerNames);
    settle();
    EXPECT_THAT(textsIn("charsStack"), ElementsAre("A", "B", "C", "Z"));
    // Only the first row is checked, as the Zoo names can match too, through the C in a code.
    EXPECT_EQ(rows("CustomerListView").value(0), "Carl");

    clickText("B");
    EXPECT_THAT(rows("CustomerListView"), ElementsAre("beta"));
    // A letter replaces the result of the search but leaves the text in the field, so a new text
    // is needed to search again.
    EXPECT_EQ(text("searchField"), "c");
    fill("searchField", "l");
    EXPECT_THAT(rows("CustomerListView"), ElementsAre("Alpha", "Carl"));
    click(row("CustomerListView", "Carl"));
    EXPECT_EQ(text("CustomerLabel"), "Carl");
}

TEST_F(ReminderEditor, TheRowOfAFailedNameReadIsNoCustomer)
{
    open();
    service.drop(customerNames);
    openPicker();
    // A failed read puts a row of its own in the list. Clicking it must not make its text the
    // customer.
    click(row("CustomerListView", rows("CustomerListView").value(0)));
    EXPECT_EQ(text("CustomerLabel"), "Alder & Finch");
}

} // namespace zavo::test
