/*
 * Checks the note and reminder calls of the item manager against a scripted server. Each row of
 * the table pairs a call with the request it must send and with its result, as text, after a good,
 * a refused and a cut-off answer; OperationTest runs the rows. The tests after the table cover
 * what a row cannot state, such as missing columns and settings of the session. Values like C9 and
 * ann come from the session that ServiceFixture fills.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

// The blanks around bo are there to be trimmed: noteRead ends in plain bo.
const QByteArray note = R"({"Table":[{"NoteID":5,"CustID":"C1","YID":21,"DateMod":"2021-03-03T10:00:00",)"
                        R"("PeriodID":3,"CVNote":"Call","colorid":"2","sortid":4,"descript":" bo "}]})";
const QString noteRead = "5|C1|21|3|Call|2021-03-03T10:00:00|2|4|bo";

// DueDate is month first on a 12-hour clock, so 3/4/2021 2:30:00 PM must read as
// 2021-03-04T14:30:00, while DateCreated is in ISO form.
const QByteArray reminder = R"({"Table":[{"reminderid":6,"Location":"Site","Details":"Bring","Status":1,"Name":"Acme",)"
                            R"("DateCreated":"2021-03-03T10:00:00","DueDate":"3/4/2021 2:30:00 PM",)"
                            R"("Title":"Visit","LightColour":"Blue"}]})";
const QString reminderRead = "6|Acme|Visit|Site|Bring|2021-03-03T10:00:00|2021-03-04T14:30:00|Blue|1";

// The customer name keeps its blanks and tab in Rem_CName but goes out as "A B" in CustomerName.
// The empty braces are a null text and are sent as null, whereas the empty details are sent as an
// empty string.
Reminder visit()
{
    return {6,
            "C1",
            "A  \tB",
            {},
            "Visit",
            "Site",
            "",
            QDateTime({2021, 3, 3}, {9, 5}),
            QDateTime({2021, 3, 4}, {14, 30}),
            "Blue",
            1};
}

// CreateNoteAsync uses two customers: Para1 is the argument C1, while the body and both
// placeholders hold the session's C9. DeleteNoteAsync reads no reply and gives back the id it was
// passed.
const OperationCase cases[] = {
    {CALL(manager.GetNoteAsync("5")),
     "GET /api/ZAVO/11/?Token=TOK&Para1=5",
     nullptr,
     note,
     {noteRead, "0||||Not Found|||0|", "-1||||$message|||0|"}},
    {CALL(manager.CreateNoteAsync("C1", "a\nb", NoteKind::Threat)),
     "POST /api/ZAVO/11/?Token=TOK&Para1=C1&Para2=a%0Ab&Para3=3",
     R"({"NoteID":0,"CustID":"C9","Yid":null,"PeriodID":null,"CVNote":null,"DateMod":null,"Colorid":null,)"
     R"("sortid":3,"descript":"ann"})",
     note,
     {noteRead, "0|C9|||Not Found|||3|ann", "-1|C9|||$message|||3|ann"}},
    {CALL(manager.UpdateNoteAsync("5", "4", "50% #1")),
     "POST /api/ZAVO/2/?Token=TOK&Para1=5&Para2=4&Para3=50%25%20%231",
     "\"\"",
     note,
     {noteRead, "0||||Not Updated|||0|", "-1||||$message|||0|"}},
    {CALL(manager.DeleteNoteAsync("5")), "POST /api/ZAVO/14/?Token=TOK&Para1=5", "\"\"", "", {"5", "0", "$code"}},
    {CALL(manager.GetReminders()),
     "GET /api/ZAVO/8/?Token=TOK&Para1=2&Para2=&Para3=",
     nullptr,
     reminder,
     {reminderRead, "0|No Customers|ERROR|||||Red|0", "0|$message|ERROR { 0 }|||||Red|0"}},
    {CALL(manager.GetReminderAsync(6)),
     "GET /api/ZAVO/11/?Token=TOK&Para1=6",
     nullptr,
     reminder,
     {reminderRead, "0||No Reminders||||||0", "$code||$message||||||0"}},
    {CALL(manager.GetNewReminder("C1")),
     "GET /api/ZAVO/9/?Token=TOK&Para1=C1",
     nullptr,
     R"({"Table":[{"ReminderId":"6"}]})",
     {"6", "0", "$code"}},
    {CALL(manager.UpdateReminder(visit())),
     "POST /api/ZAVO/8/?Token=TOK",
     R"({"Reminderid":6,"Rem_Cid":"C1","Rem_CName":"A  \tB","Rem_CustText":"Customer:","Rem_Contact":null,)"
     R"("Rem_Title":"Visit","Rem_Location":"Site","Rem_Details":"","Rem_DateStart":"2021-03-03T09:05:00",)"
     R"("Rem_DateDue":"2021-03-04T14:30:00","Rem_BGColor":"Blue","Rem_Status":1,)"
     R"("StartDateString":"3 Mar 2021, 9:05 AM","EndDateString":"4 Mar 2021, 2:30 PM","CustomerName":"A B"})",
     "",
     {"Successfully updated.", "Problem.", "$message"}},
};

// Test names are cut from the call text and must be unique within the suite, so an operation can
// have just one row here.
INSTANTIATE_TEST_SUITE_P(Notes, OperationTest, testing::ValuesIn(cases), OperationTest::name);

using NotesTest = ServiceFixture;

// After a create, columns absent from the reply are filled from the note that was sent: 5 and Call
// are read, C9, 3 and ann are not. A plain read of the same row fails with id -1.
TEST_F(NotesTest, OnlyACreatedNoteMayLackColumns)
{
    server.reply(table(R"({"NoteID":5,"CVNote":"Call"})"));
    EXPECT_EQ(awaitShown(manager.CreateNoteAsync("C1", "Call", 3)).value, "5|C9|||Call|||3|ann");
    server.reply(table(R"({"NoteID":5,"CVNote":"Call"})"));
    EXPECT_EQ(await(manager.GetNoteAsync("5")).value.NoteID, -1);
}

// The result is the id as a number, so "five" gives a negative value although the server accepts
// the request.
TEST_F(NotesTest, DeletingAnIdThatIsNoNumberFails)
{
    server.reply("");
    EXPECT_LT(await(manager.DeleteNoteAsync("five")).value, 0);
}

// ShowCurrentReminders turns Para1 from 2 into 100, and the call also applies the session's
// language. An empty table is a valid answer and gives no placeholder row.
TEST_F(NotesTest, RemindersFollowTheSession)
{
    session.ShowCurrentReminders = true;
    session.CurrentLang = "sv-SE";
    server.reply(table(""));
    EXPECT_TRUE(await(manager.GetReminders()).value.isEmpty());
    EXPECT_EQ(server.requests[0].line, "GET /api/ZAVO/8/?Token=TOK&Para1=100&Para2=&Para3=");
    EXPECT_EQ(Lang::uiCulture(), "sv-SE");
}

} // namespace

} // namespace zavo::test
