#pragma once

#include "app/platform/LocalContact.h"
#include "service/records/Note.h"
#include "service/records/Notification.h"
#include "service/records/Reminder.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace zavo {

class Page;

/// What the note editor shows around its note.
struct NoteEditing
{
    ZAVONote note;
    QString title;
    QString saveText;
    QString CustomerID; ///< The customer's or the product's.
    QString CustomerName;
    QString CustomerDesc;
};

/// How a page opens a page of another folder.
class Routes
{
public:
    virtual ~Routes() = default;

    /// Starts a new stack on the main page.
    virtual void showTabPage() = 0;
    /// Puts a login page without silent sign-in in the page's place.
    virtual void replaceWithLogin(Page *page) = 0;

    virtual void openChangeName() = 0;
    virtual void openChangePassword() = 0;
    virtual void openAddUser() = 0;

    // These two read the analysis items first, and open nothing if the user has moved on by then.

    /// Without the flag, the loaded customer names tell whether it is a prospect.
    virtual QCoro::Task<> openCustomer(QString id, QString name, std::optional<bool> isProspect = {}) = 0;
    virtual QCoro::Task<> openProduct(QString id, QString name) = 0;

    /// Without reading the analysis items.
    virtual void openCustomerAtOnce(const QString &id, const QString &name, bool isProspect) = 0;

    virtual void openNotification(std::shared_ptr<NTF> notification) = 0;
    virtual void openNote(const NoteEditing &editing) = 0;
    /// Without a reminder the page creates one.
    virtual void openReminder(const std::optional<Reminder> &reminder) = 0;
    /// Without a contact the page links or creates one.
    virtual void openContact(const QString &customerId, const std::optional<LocalContact> &contact) = 0;
};

} // namespace zavo
