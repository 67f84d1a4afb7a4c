#pragma once

#include "app/Views/editors/AutoSavingPage.h"
#include "app/shell/Routes.h"

#include <QStringList>

namespace zavo {

/// Edits the text and the kind of a note that exists on the service. Saving a blank text deletes the note.
class Notes : public zavo::AutoSavingPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NotesModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString customerDesc MEMBER CustomerDesc CONSTANT)
    Q_PROPERTY(QString customerName MEMBER CustomerName CONSTANT)
    Q_PROPERTY(QString saveText MEMBER m_saveText CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputsChanged)
    Q_PROPERTY(QString type READ type NOTIFY inputsChanged)
    Q_PROPERTY(QString date READ date NOTIFY noteReplaced)
    Q_PROPERTY(QString author READ author NOTIFY noteReplaced)

public:
    Notes(const PageContext &context, const NoteEditing &editing);

    Q_INVOKABLE void HandlerOfCreateNote() { runSave(save()); }
    Q_INVOKABLE void HandlerOfTypeSelector() { run(chooseType()); }

signals:
    void noteReplaced();

private:
    QString text() const { return Note.CVNote; }
    void setText(const QString &text) { edit(Note.CVNote, text); }
    QString type() const { return m_types[Note.sortid]; }
    QString date() const { return Note.DateMod; }
    QString author() const { return Note.descript; }

    QCoro::Task<> chooseType();
    Attempt write() override;
    Attempt UpdateNote();
    Attempt createAgain();
    Attempt deleteBlank();

    ZAVONote Note;
    QString CustomerID;
    QString CustomerName;
    QString CustomerDesc;
    QString m_saveText;
    QStringList m_types; ///< In the order of NoteKind.
    bool m_deleted = false;
};

} // namespace zavo
