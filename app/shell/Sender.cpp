/*
 * Works out who the signed-in user is as a party to notifications, and turns a status into the
 * side of the notification it belongs to.
 */
#include "app/shell/Sender.h"

#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

QCoro::Task<Outcome<NTFRecipient>> currentSender(ZavoItemManager *manager)
{
    Session &session = manager->session();
    Failure failure{Lang::NotAmongUsers()};
    if (!session.CurrentSender) {
        // The user may change during the await. The epoch taken before it reveals that, and the
        // reply is then dropped instead of stored in another user's session.
        const int user = session.userEpoch;
        const auto recipients = co_await manager->GetRecipients();
        if (user != session.userEpoch)
            co_return Outcome<NTFRecipient>{{}, Failure{Lang::UserChanged()}};
        session.NTFRecipients = recipients.value;
        // A failed read replaces the default failure, so NotAmongUsers is left for a read that
        // reported none.
        failure = recipients.failure.value_or(failure);
    }
    if (session.CurrentSender)
        co_return Outcome<NTFRecipient>{*session.CurrentSender};
    co_return Outcome<NTFRecipient>{{}, failure};
}

int sourceIdOf(const Session &session, const NTFRecipient &sender)
{
    bool isNumber = false;
    // A uid of "42" gives 42; "a42", or a number too large for an int, falls back to the sender's
    // UserId.
    const int uid = session.CurrentUser.value_or(ZAVOUser()).uid.toInt(&isNumber);
    return isNumber ? uid : sender.UserId;
}

QCoro::Task<Outcome<int>> markOwnSide(ZavoItemManager *manager, NTF notification, int userId, int status)
{
    // With userId 7 and SourceID 3, a status from Unread up passes 3 and 7; a lower one passes 7
    // and 0.
    const bool asRecipient = status >= NotificationStatus::Unread;
    co_return co_await manager->UpdateNTFStatus(
        notification.NotificationID, asRecipient ? notification.SourceID : userId, asRecipient ? userId : 0, status);
}

int deletedStatusOf(const NTF &notification)
{
    using namespace NotificationStatus;
    return notification.StatusID >= Unread ? DeletedByRecipient : DeletedBySender;
}

QString recipientText(const QList<NTFRecipient> &recipients)
{
    QString text = "";
    for (const NTFRecipient &recipient : recipients)
        text += recipient.Name + "; ";
    return text;
}

} // namespace zavo
