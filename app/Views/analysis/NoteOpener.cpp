/*
 * Gets a note from the service, either newly created or read by its id, and passes it with the
 * subject's id and name to the note editor. Both ways end in open(), which also makes the note the
 * session's current one. The service is asked first, so the page may have been left by the time
 * the reply arrives, and each way checks for that.
 */
#include "app/Views/analysis/NoteOpener.h"

#include "app/Views/analysis/ItemClass.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Page.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

NoteOpener::NoteOpener(PagePart &owner, Subject subject)
    : PagePart(owner)
    , m_subject(std::move(subject))
{
}

void NoteOpener::add(const ZAVOStrings &item, const QString &title, const QString &CustomerDesc)
{
    runSave(create(ItemClass::of(item).noteKind,
                   {.title = title, .saveText = Lang::Save_Note(), .CustomerDesc = CustomerDesc}));
}

void NoteOpener::modify(const ZAVOStrings &noteRow, const QString &title, const QString &CustomerDesc)
{
    run(read(noteRow.Prelated, {.title = title, .saveText = Lang::Save_Changes(), .CustomerDesc = CustomerDesc}));
}

QCoro::Task<> NoteOpener::create(int kind, NoteEditing editing)
{
    // Held until the coroutine ends, so a second tap during creation is dropped and makes no
    // second blank note.
    const auto hold = m_opening.tryHold();
    if (!hold)
        co_return;
    const auto created = co_await manager().CreateNoteAsync(m_subject.id, "", kind);
    if (created.failure)
        co_await dialogs().reportFailure(*created.failure);
    else if (page().isInFront())
        open(created.value, editing);
    else // No editor will fill the blank note or delete it.
        co_await manager().DeleteNoteAsync(QString::number(created.value.NoteID));
}

QCoro::Task<> NoteOpener::read(QString noteId, NoteEditing editing)
{
    const auto stored = co_await manager().GetNoteAsync(noteId);
    // The reply is dropped, failure included, once the page is no longer in front. Unlike in
    // create(), there is no new note to clear up.
    if (!page().isInFront())
        co_return;
    if (stored.failure)
        co_await dialogs().reportFailure(*stored.failure);
    else
        open(stored.value, editing);
}

void NoteOpener::open(const ZAVONote &note, NoteEditing editing)
{
    editing.note = session().CurrentNote = note;
    editing.CustomerID = m_subject.id;
    editing.CustomerName = m_subject.name;
    // A note without an id opens no editor, so the page's next return is not from one.
    if (note.NoteID > 0)
        emit opening();
    routes().openNote(editing);
}

} // namespace zavo
