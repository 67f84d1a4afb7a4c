/*
 * Declares the menu that acts on one analysis item. Each command has the same signature, so that
 * an entry can point to it, and those that must wait for something start a coroutine.
 */
#pragma once

#include "app/Views/analysis/NoteOpener.h"
#include "app/Views/analysis/Subject.h"
#include "app/shell/Busy.h"
#include "app/shell/PagePart.h"
#include "service/records/Analysis.h"

namespace zavo {

class FourWayList;

/// The context menu of an analysis item, and its commands.
class ItemMenu : public PagePart
{
    Q_OBJECT

public:
    ItemMenu(PagePart &owner, const Subject &subject, FourWayList &list);

    QCoro::Task<> show(ZAVOStrings item);

signals:
    // Emitted before an editor opens, so that the tab knows what the user will be coming back
    // from.
    void openingEditor();
    void itemHidden();

private:
    struct Entry
    {
        QString caption;
        void (ItemMenu::*command)(const ZAVOStrings &);
    };

    bool isCustomer() const { return m_subject.side == Side::Customer; }
    QList<Entry> entriesFor(const ZAVOStrings &item) const;

    void Zavo_NewNote(const ZAVOStrings &item);
    void Note_Modify(const ZAVOStrings &item);
    void Note_Delete(const ZAVOStrings &item) { runSave(deleteNote(item)); }
    void Zavo_Hide(const ZAVOStrings &item) { runSave(hide(item)); }
    void Zavo_Email(const ZAVOStrings &item) { run(writeEmail(item)); }
    void Zavo_Reminder(const ZAVOStrings &item) { runSave(createReminder(item)); }

    // These take the item by value: they outlive the call that starts them, and the list may be
    // replaced meanwhile.
    QCoro::Task<> deleteNote(ZAVOStrings item);
    QCoro::Task<> hide(ZAVOStrings item);
    QCoro::Task<> writeEmail(ZAVOStrings item);
    QCoro::Task<> createReminder(ZAVOStrings item);

    Subject m_subject;
    // Belongs to the tab and must outlive this menu.
    FourWayList &m_list;
    NoteOpener m_notes;
    Busy m_creatingReminder;
};

} // namespace zavo
