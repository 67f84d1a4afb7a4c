#include "app/Views/editors/Notes.h"

#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

Notes::Notes(const PageContext &context, const NoteEditing &editing)
    : AutoSavingPage(context, "Views/editors/Notes")
    , Note(editing.note)
    , CustomerID(editing.CustomerID)
    , CustomerName(editing.CustomerName)
    , CustomerDesc(editing.CustomerDesc)
    , m_saveText(editing.saveText)
    , m_types{Lang::Strength(), Lang::Weakness(), Lang::Opportunity(), Lang::Threat(), Lang::Note()}
{
    setTitle(editing.title.isEmpty() ? "Notes" : editing.title);
    if (Note.sortid < 0 || Note.sortid >= m_types.size())
        Note.sortid = NoteKind::Note;

    const auto share = [this] { session().CurrentNote = Note; };
    share();
    connect(this, &Notes::inputsChanged, this, share);
    connect(this, &Notes::noteReplaced, this, share);
}

QCoro::Task<> Notes::chooseType()
{
    if (const auto kind = co_await dialogs().pick(m_types))
        edit(Note.sortid, *kind);
}

EditorPage::Attempt Notes::write()
{
    useSessionLanguage();
    if (Note.CVNote.trimmed().isEmpty())
        return deleteBlank();
    return m_deleted ? createAgain() : UpdateNote();
}

EditorPage::Attempt Notes::UpdateNote()
{
    const auto hold = IsLoading.hold();
    const auto updated =
        co_await manager().UpdateNoteAsync(QString::number(Note.NoteID), QString::number(Note.sortid), Note.CVNote);
    co_return failureOf({updated.value.NoteID, updated.failure});
}

EditorPage::Attempt Notes::createAgain()
{
    const auto hold = IsLoading.hold();
    auto created = co_await manager().CreateNoteAsync(CustomerID, Note.CVNote, Note.sortid);
    if (const auto failure = failureOf({created.value.NoteID, created.failure}))
        co_return failure;

    created.value.CVNote = Note.CVNote;
    created.value.sortid = Note.sortid;
    Note = created.value;
    m_deleted = false;
    emit noteReplaced();
    co_return std::nullopt;
}

EditorPage::Attempt Notes::deleteBlank()
{
    if (m_deleted)
        co_return std::nullopt;
    co_await dialogs().alert(Lang::Note_Error(), Lang::Note_Cannot_be_Blank(), Lang::OK());
    const auto failure = failureOf(co_await manager().DeleteNoteAsync(QString::number(Note.NoteID)));
    m_deleted = !failure;
    co_return failure;
}

} // namespace zavo
