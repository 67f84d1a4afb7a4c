/*
 * Reads, creates, updates and deletes notes and reminders, and sends a user registration. Refusals
 * and failures travel in the returned value itself, as a placeholder note or reminder, a number or
 * a sentence. Readings run after the method has returned, so their lambdas hold copies of the
 * arguments they need. Creating a note also relies on the current customer and user in the
 * session.
 */
#include "service/rest/RestService.h"

#include "service/Resources/Lang.h"
#include "service/rest/Bodies.h"
#include "service/rest/Conversions.h"
#include "service/rest/Operation.h"

namespace zavo {

namespace {

/// A placeholder is the blank note with a mark for its id and the reason for its text.
template<typename Convert>
Reading<ZAVONote> note(Convert convert, const QString &refusal, const ZAVONote &blank = {})
{
    // The blank's other fields survive: a new note that fails with id -1 still carries the
    // customer, sortid and descript that were sent. Id 0 marks a refusal.
    const auto marked = [blank](int id, const QString &text) {
        ZAVONote placeholder = blank;
        placeholder.NoteID = id;
        placeholder.CVNote = text;
        return placeholder;
    };
    const auto failed = [marked](const Failure &failure, const ZAVONote &) { return marked(-1, failure.message); };
    return {.read = firstRow(convert), .refused = marked(0, refusal), .failed = failed};
}

Reading<int> idIn(const char *column)
{
    // A refusal gives 0, which callers have to tell from an id.
    return {.read = firstRow([column](const Row &row) { return row[column].toInt(); }),
            .refused = 0,
            .failed = failureCode};
}

} // namespace

Pending<ZAVONote> RestService::GetNoteAsync(const QString &NoteID)
{
    return perform(get(11, {NoteID}), note(toNote, "Not Found"));
}

Pending<ZAVONote> RestService::CreateNoteAsync(const QString &CustID, const QString &CVNote, int ThisOppType)
{
    const ZAVONote sent{
        .CustID = m_session.CurrentCustID, .sortid = ThisOppType, .descript = m_session.CurrentUserName.trimmed()};
    // The reply is converted together with the note that was sent, and the same note is the blank
    // for the placeholders.
    const auto convert = [sent](const Row &row) { return toCreatedNote(row, sent); };
    return perform(post(11, {CustID, CVNote, QString::number(ThisOppType)}, toJson(sent)),
                   note(convert, "Not Found", sent));
}

Pending<ZAVONote> RestService::UpdateNoteAsync(const QString &NoteID, const QString &SortID, const QString &CVNote)
{
    return perform(post(2, {NoteID, SortID, CVNote}, Body::emptyJsonString), note(toNote, "Not Updated"));
}

Pending<int> RestService::DeleteNoteAsync(const QString &NoteID)
{
    // The reply's content is not read, as the id comes from the argument. "42" gives 42, while
    // "4a" sets isNumber to false and throws, though the request has been sent by then.
    const auto read = [NoteID](const Response &, int &id) {
        bool isNumber = false;
        id = NoteID.toInt(&isNumber);
        if (!isNumber)
            throw Error(Lang::NoteIdNotNumber());
    };
    return perform<int>(post(14, {NoteID}, Body::emptyJsonString), {.read = read, .refused = 0, .failed = failureCode});
}

Pending<QList<Reminder>> RestService::GetRemindersAsync(int StatusFilter)
{
    const auto entry = [](const QString &title, const QString &customer) {
        return Reminder{.Rem_CName = customer, .Rem_Title = title, .Rem_BGColor = "Red"};
    };
    const auto errorRow = [entry](const Failure &failure) { return entry("ERROR { 0 }", failure.message); };
    return perform<QList<Reminder>>(
        getStandard(8, {QString::number(StatusFilter)}),
        {.read = eachRow(toReminder), .refused = {entry("ERROR", "No Customers")}, .failed = onlyErrorRow(errorRow)});
}

Pending<Reminder> RestService::GetReminderAsync(int ReminderID)
{
    const auto failed = [](const Failure &failure, const Reminder &) {
        // A failure puts its code where the id goes, so a filled Reminderid is no proof of a
        // reminder.
        return Reminder{.Reminderid = failure.code, .Rem_Title = failure.message};
    };
    return perform<Reminder>(
        get(11, {QString::number(ReminderID)}),
        {.read = firstRow(toReminder), .refused = {.Rem_Title = "No Reminders"}, .failed = failed});
}

Pending<int> RestService::CreateReminderAsync(const QString &Para1)
{
    return perform(change(9, {Para1}), idIn("ReminderId"));
}

Pending<QString> RestService::UpdateReminderAsync(const Reminder &MyRem)
{
    // Success, refusal and failure all give text; the reminder travels in the body, without
    // parameters.
    return perform<QString>(
        post(8, {}, toJson(MyRem)),
        {.read = statusMeans<QString>("Successfully updated."), .refused = "Problem.", .failed = failureMessage});
}

Pending<int> RestService::UpdateReminderAsync(const UserRegistration &registration)
{
    return perform(post(13, {}, toJson(registration)), idIn("UserID"));
}

} // namespace zavo
