/*
 * Lists the notifications of the chosen box and opens, deletes or composes them. Opening and
 * composing both end in edit(), which puts the notification into the session and opens the editor
 * on it. Actions on a row work on a copy, because the list may be replaced while they wait for the
 * service. After a deletion the box is read again, and after marking as read the status is read
 * again for the highlight.
 */
#include "app/Views/main/NotificationsTab.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Page.h"
#include "app/shell/Routes.h"
#include "app/shell/Sender.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

NotificationsTab::NotificationsTab(PagePart &owner)
    : TabItemPage(owner, {"NTFPage", "NTFPageTab", "Views/main/NotificationsTab", Lang::Notifications(), "reminders",
                          "reminders_filled", "reminders_red"})
{
}

void NotificationsTab::updateHighlight()
{
    context.setHighlighted(session().NTFunRead > 0);
}

void NotificationsTab::showBox(Box box)
{
    // Set before the read starts, since listBox() asks for whatever box m_box names.
    m_box = box;
    emit boxChanged();
    run(listBox());
}

void NotificationsTab::HandlerOfNTFSelectedItem(int row)
{
    // After a failed read the rows stand for the failure and are no notifications to open.
    if (!m_showsFailure)
        run(open(m_notifications.at(row)));
}

void NotificationsTab::showRowMenu(int row)
{
    if (!m_showsFailure)
        run(offerDelete(m_notifications.at(row)));
}

QCoro::Task<> NotificationsTab::refresh()
{
    const auto indicator = m_loading.hold();
    // An editor that was taken off the stack may still be storing its draft.
    co_await savesFinished();
    co_await manager().GetNTFStatusAsync();
    co_await listBox();
}

QCoro::Task<> NotificationsTab::listBox()
{
    const auto ticket = m_loads.start();
    const auto indicator = m_loading.hold();
    const auto box = co_await manager().GetNTF(m_box);
    // When the user changes the box quickly, the late answer for the former box is dropped here.
    if (ticket.isStale())
        co_return;
    m_showsFailure = box.failure.has_value();
    m_notifications.setRows(box.value);
}

QCoro::Task<> NotificationsTab::open(NTF notification)
{
    // Shared with compose(), so only one of the two can be on its way to the editor; further taps
    // are dropped.
    const auto hold = m_opening.tryHold();
    if (!hold)
        co_return;
    const auto indicator = m_loading.hold();

    notification.SendRecipients = (co_await manager().GetNTFRecipients(notification.NotificationID)).value;
    // Derived from the recipients, so they must be read first.
    notification.Recipient = recipientText(notification.SendRecipients);

    // If the user has moved on, edit() will open nothing, so the notification stays unread.
    if (notification.StatusID == NotificationStatus::Unread && page().isInFront())
        co_await markRead(notification);
    edit(notification);
}

QCoro::Task<> NotificationsTab::markRead(NTF notification)
{
    // Without a sender the marking is skipped, but open() still goes on to the editor.
    const auto user = co_await self();
    if (!user)
        co_return;
    co_await markOwnSide(&manager(), notification, user->UserId, NotificationStatus::Read);
    // Comes before updateHighlight(), which goes by the unread count in the session.
    co_await manager().GetNTFStatusAsync();
    updateHighlight();
}

QCoro::Task<> NotificationsTab::offerDelete(NTF notification)
{
    if (co_await dialogs().offerDelete())
        runSave(OnDeleteNTF(notification));
}

/// Only the user's own side is marked. The box that is read afterwards tells whether it worked.
QCoro::Task<> NotificationsTab::OnDeleteNTF(NTF notification)
{
    const auto user = co_await self();
    if (!user)
        co_return;
    co_await markOwnSide(&manager(), notification, user->UserId, deletedStatusOf(notification));
    GetNotifications();
}

QCoro::Task<> NotificationsTab::compose()
{
    const auto hold = m_opening.tryHold();
    if (!hold)
        co_return;
    const auto user = co_await self();
    if (!user)
        co_return;

    edit({.SourceID = sourceIdOf(session(), *user),
          .MessageHead = "",
          .MessageText = "",
          .Sender = user->Name,
          .Recipient = "",
          .Created = QDateTime::currentDateTime()});
}

// Gives no value after a failure that it has already reported, so callers can simply end.
QCoro::Task<std::optional<NTFRecipient>> NotificationsTab::self()
{
    const auto sender = co_await currentSender(&manager());
    if (!sender.failure)
        co_return sender.value;
    co_await dialogs().reportFailure(*sender.failure);
    co_return std::nullopt;
}

void NotificationsTab::edit(const NTF &notification)
{
    // The user may have left during the waits, and an editor must not open over another page.
    if (!page().isInFront())
        return;
    // A fresh object, apart from the rows of the list. The session and the route get the same one.
    session().CurrentNTF = std::make_shared<NTF>(notification);
    routes().openNotification(session().CurrentNTF);
}

} // namespace zavo
