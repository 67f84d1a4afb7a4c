#pragma once

#include "app/Views/analysis/Subject.h"
#include "app/shell/Busy.h"
#include "app/shell/PagePart.h"
#include "app/shell/Routes.h"
#include "service/records/Analysis.h"

namespace zavo {

/// Opens the note editor, but only on a note that the service really holds.
class NoteOpener : public PagePart
{
    Q_OBJECT

public:
    NoteOpener(PagePart &owner, Subject subject);

    /// A new note of the item's kind.
    void add(const ZAVOStrings &item, const QString &title, const QString &CustomerDesc);
    void modify(const ZAVOStrings &noteRow, const QString &title, const QString &CustomerDesc);

signals:
    void opening();

private:
    QCoro::Task<> create(int kind, NoteEditing editing);
    QCoro::Task<> read(QString noteId, NoteEditing editing);
    void open(const ZAVONote &note, NoteEditing editing);

    Subject m_subject;
    Busy m_opening;
};

} // namespace zavo
