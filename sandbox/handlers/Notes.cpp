/*
 * Keeps the notes on customers and products and each user's reminders. note() and ownReminders()
 * are the two readers that fix the columns of a reply; the handlers that add or change a note read
 * it back through note(), so the client gets what was stored. Reminders are read and changed only
 * for the calling user, and their customer is optional, with an empty code for none.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/handlers/Endpoints.h"
#include "sandbox/handlers/Side.h"

namespace zavo::sandbox {
namespace {

constexpr int noteKinds = 5;
// Also the highest status, which changeReminder() uses as its upper limit.
constexpr int completed = 2;
// A filter value outside the statuses that asks for all reminders not yet completed.
constexpr int currentReminders = 100;

// The date parts are cut from the text by position, so "modified" must start like 2024-05-17,
// which gives year 2024 and period 05. The inner join means that a note without its author's row
// in users is not found.
Table note(const Call &call, const QVariant &id)
{
    return call.database.query(R"(
        SELECT notes.id AS NoteID, subject AS CustID, substr(modified, 1, 4) AS YID, substr(modified, 1, 10) AS DateMod,
               substr(modified, 6, 2) AS PeriodID, text AS CVNote, kind AS colorid, kind AS sortid, email AS descript
        FROM notes JOIN users ON users.id = author WHERE notes.id = :id)",
                               {{":id", id}});
}

// The condition is put into the SQL after an AND, so one that contains OR needs brackets, or it
// would get round the limit to the user's own reminders. It refers to its number as :value. The
// left join keeps reminders that have no customer and gives them an empty name.
Table ownReminders(const Call &call, const QString &condition, int value)
{
    return call.database.query(QString(R"(
        SELECT id AS reminderid, location AS Location, details AS Details, status AS Status, start AS DateCreated,
               coalesce(name, '') AS Name, due AS DueDate, title AS Title,
               CASE status WHEN 0 THEN 'LightYellow' WHEN 1 THEN 'LightBlue' ELSE 'LightGreen' END AS LightColour
        FROM reminders LEFT JOIN customers ON code = customer WHERE user = :user AND %1 ORDER BY due, id)")
                                   .arg(condition),
                               {{":user", call.user}, {":value", value}});
}

QByteArray noteOrReminder(const Call &call)
{
    const int id = call.integer("Para1");
    // The number may belong to either kind; reminders are searched only when no note has it.
    Table found = note(call, id);
    if (found.rows.isEmpty())
        found = ownReminders(call, "id = :value", id);
    requireFound(!found.rows.isEmpty(), "note or reminder");
    return reply(found);
}

QByteArray addNote(const Call &call)
{
    const QVariant id = call.database.value(R"(
        INSERT INTO notes (subject, author, kind, text, modified) VALUES (:code, :user, :kind, :text, :now)
        RETURNING id)",
                                            {{":code", subjectIn(call)},
                                             {":user", call.user},
                                             {":kind", call.index("Para3", noteKinds)},
                                             {":text", call.text("Para2")},
                                             {":now", timestamp()}});
    return reply(note(call, id));
}

QByteArray changeNote(const Call &call)
{
    const int id = call.integer("Para1");
    // The count covers matched rows even when the new values equal the old ones, so zero means
    // that there is no such note. The author stays the one who first wrote it.
    const int changed = call.database.execute(
        "UPDATE notes SET kind = :kind, text = :text, modified = :now WHERE id = :id",
        {{":id", id}, {":kind", call.index("Para2", noteKinds)}, {":text", call.text("Para3")}, {":now", timestamp()}});
    requireFound(changed > 0, "note");
    return reply(note(call, id));
}

// A note that is gone already is no failure: a client whose answer was lost asks again.
QByteArray deleteNote(const Call &call)
{
    call.database.execute("DELETE FROM notes WHERE id = :id", {{":id", call.integer("Para1")}});
    return done();
}

QByteArray reminders(const Call &call)
{
    const int filter = call.integer("Para1");
    // The filter is an upper limit: 0 gives status 0 alone, 1 adds status 1, and 2 gives all. The
    // value 100 is turned into 1, since taken as a limit it would let the completed ones in.
    return reply(ownReminders(call, "status <= :value", filter == currentReminders ? completed - 1 : filter));
}

// An empty code passes without a lookup; any other must belong to an existing customer. The code
// is returned so that the check can stand inside the list of values.
QString customerOrNone(const Call &call, const QString &code)
{
    requireFound(code.isEmpty() || customers().has(call.database, code), "customer");
    return code;
}

QByteArray addReminder(const Call &call)
{
    // A new reminder is due at the moment it starts; the columns not named here take the table's
    // defaults until changeReminder() fills them.
    return reply(call.database.query(
        "INSERT INTO reminders (user, customer, start, due) VALUES (:user, :code, :now, :now) RETURNING id AS "
        "ReminderId",
        {{":user", call.user}, {":code", customerOrNone(call, call.text("Para1"))}, {":now", timestamp()}}));
}

// A reminder that was read back carries no customer code, so an empty one leaves the customer as it is.
QByteArray changeReminder(const Call &call)
{
    const Record reminder = call.record();
    const int status = reminder.integer("Rem_Status");
    require(status >= 0 && status <= completed, "There is no such status.");
    // Apart from the customer, the fields are overwritten with what the record holds, so the
    // client has to send the whole reminder. Matching on the user as well makes another user's
    // reminder count as not found.
    const int changed = call.database.execute(R"(
        UPDATE reminders SET customer = iif(:code = '', customer, :code), title = :title, location = :location,
                             details = :details, start = :start, due = :due, status = :status
        WHERE id = :id AND user = :user)",
                                              {{":id", reminder.integer("Reminderid")},
                                               {":user", call.user},
                                               {":code", customerOrNone(call, reminder.text("Rem_Cid"))},
                                               {":title", reminder.text("Rem_Title")},
                                               {":location", reminder.text("Rem_Location")},
                                               {":details", reminder.text("Rem_Details")},
                                               {":start", timestamp(reminder.localTime("Rem_DateStart"))},
                                               {":due", timestamp(reminder.localTime("Rem_DateDue"))},
                                               {":status", status}});
    requireFound(changed > 0, "reminder");
    return done();
}

} // namespace

Endpoints noteEndpoints()
{
    return {
        {Get, 11, noteOrReminder}, {Post, 11, addNote},   {Post, 2, changeNote},     {Post, 14, deleteNote},
        {Get, 8, reminders},       {Get, 9, addReminder}, {Post, 8, changeReminder},
    };
}

} // namespace zavo::sandbox
