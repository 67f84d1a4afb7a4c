/*
 * Offers the context menu of an analysis item and carries out the chosen command. entriesFor()
 * pairs each caption with a member function, and show() calls the one at the chosen position.
 * Deleting and hiding go to the server first and change the list after that succeeds; notes are
 * passed to the NoteOpener, and reminders to their own editor.
 */
#include "app/Views/analysis/ItemMenu.h"

#include "app/Views/analysis/FourWayList.h"
#include "app/Views/analysis/ItemClass.h"
#include "app/Views/analysis/Messaging.h"
#include "app/platform/ILauncher.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Page.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

ItemMenu::ItemMenu(PagePart &owner, const Subject &subject, FourWayList &list)
    : PagePart(owner)
    , m_subject(subject)
    , m_list(list)
    , m_notes(owner, subject)
{
    // Note editors and the reminder editor are thus announced through one signal.
    connect(&m_notes, &NoteOpener::opening, this, &ItemMenu::openingEditor);
}

QCoro::Task<> ItemMenu::show(ZAVOStrings item)
{
    const QList<Entry> entries = entriesFor(item);
    QStringList captions;
    // Captions keep the order of the entries, because the menu's answer is used as an index into
    // them.
    for (const Entry &entry : entries)
        captions.append(entry.caption);
    const auto chosen = co_await dialogs().menu(captions);
    // The user may have left the page while the menu was open; the choice is then dropped.
    if (chosen && page().isInFront())
        (this->*entries[*chosen].command)(item);
}

QList<ItemMenu::Entry> ItemMenu::entriesFor(const ZAVOStrings &item) const
{
    if (item.Opptype == OpptypeCode::Note) {
        return {{isCustomer() ? "Delete" : Lang::Delete_Note(), &ItemMenu::Note_Delete},
                {isCustomer() ? "Modify" : Lang::ModifyNote(), &ItemMenu::Note_Modify},
                {isCustomer() ? "New Note" : Lang::Add_Note(), &ItemMenu::Zavo_NewNote}};
    }
    if (item.Opptype == OpptypeCode::NotesHeader && item.Description == "Notes")
        return {{isCustomer() ? "Add New Note" : Lang::Add_Note(), &ItemMenu::Zavo_NewNote}};
    // On a customer's page, items other than notes and their header have no menu entries; a
    // product's ordinary items get the four below.
    if (isCustomer() || item.Opptype == OpptypeCode::NotesHeader || isGroupHeader(item))
        return {};
    return {{Lang::Hide_Item(), &ItemMenu::Zavo_Hide},
            {Lang::Write_Email(), &ItemMenu::Zavo_Email},
            {Lang::Reminders(), &ItemMenu::Zavo_Reminder},
            {Lang::Note(), &ItemMenu::Zavo_NewNote}};
}

void ItemMenu::Zavo_NewNote(const ZAVOStrings &item)
{
    m_notes.add(item, "Add Note", isCustomer() ? "Customer:" : "Product:");
}

void ItemMenu::Note_Modify(const ZAVOStrings &item)
{
    if (isCustomer())
        m_notes.modify(item, "Modify Note", "Customer:");
    else
        m_notes.modify(item, Lang::ModifyNote(), Lang::Products());
}

QCoro::Task<> ItemMenu::deleteNote(ZAVOStrings item)
{
    // For a note, Prelated holds the id by which the server deletes it.
    const auto deleted = co_await manager().DeleteNoteAsync(item.Prelated);
    if (deleted.failure)
        co_return co_await dialogs().reportFailure(*deleted.failure);

    // Done before the alert, so the note is already gone from view while the message is up.
    m_list.remove(item);
    const QString button = isCustomer() ? Lang::OK() : "OK";
    co_await dialogs().alert(Lang::Note_Deleted(), item.Description, button);
}

QCoro::Task<> ItemMenu::hide(ZAVOStrings item)
{
    const auto hidden = co_await manager().HideItem(m_subject.id, item);
    if (hidden.failure)
        co_return co_await dialogs().reportFailure(*hidden.failure);

    // Reached after the server has accepted; a failure leaves the item in view.
    m_list.remove(item);
    emit itemHidden();
}

QCoro::Task<> ItemMenu::writeEmail(ZAVOStrings item)
{
    const QString subject = m_subject.name + ' ' + ItemClass::of(item).kindText;
    co_await platform().launcher.open(mailtoLink(placeholderAddress, subject, item.Description));
}

QCoro::Task<> ItemMenu::createReminder(ZAVOStrings item)
{
    // A second request while the first is still running ends here, so a double tap creates one
    // reminder. The hold lasts until this coroutine ends.
    const auto hold = m_creatingReminder.tryHold();
    if (!hold)
        co_return;

    // The current customer is whichever was opened last: an item that names its own is about that one.
    const bool namesCustomer = !item.CRelated.isEmpty();
    // Filled in before the request, so opening another customer while it runs does not change whom
    // the reminder is about.
    Reminder reminder{.Rem_Cid = namesCustomer ? item.CRelated : session().CurrentCustID,
                      .Rem_CName = namesCustomer ? item.RelatedName : session().CurrentCustName,
                      .Rem_Title = item.Description};
    const auto created = co_await manager().GetNewReminder(reminder.Rem_Cid);
    if (created.failure)
        co_return co_await dialogs().reportFailure(*created.failure);
    // The answer may come after the user has moved on, and an editor must not open over another
    // page.
    if (!page().isInFront())
        co_return;

    reminder.Reminderid = created.value;
    reminder.Rem_DateStart = QDateTime::currentDateTime();
    // Counted from the stored start, so the reminder is due exactly seven days after it.
    reminder.Rem_DateDue = reminder.Rem_DateStart.addDays(7);
    session().CurrentReminder = reminder;
    // A reminder without an id opens no editor, so the page's next return is not from one.
    if (reminder.Reminderid > 0)
        emit openingEditor();
    routes().openReminder(reminder);
}

} // namespace zavo
