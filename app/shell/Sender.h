#pragma once

#include "service/records/Notification.h"
#include "service/transport/Failure.h"

#include <QCoroTask>

namespace zavo {

class ZavoItemManager;
struct Session;

/// The signed-in user as a party to notifications. When the session lacks it, the recipients are read again.
QCoro::Task<Outcome<NTFRecipient>> currentSender(ZavoItemManager *manager);

/// The SourceID of a new notification: the signed-in user's uid, or the sender's id if that is no number.
int sourceIdOf(const Session &session, const NTFRecipient &sender);

/// Changes the status on the user's own side of a notification: their copy as a recipient, or else the sender's.
QCoro::Task<Outcome<int>> markOwnSide(ZavoItemManager *manager, NTF notification, int userId, int status);

/// The status that deletes the user's own side.
int deletedStatusOf(const NTF &notification);

/// Each name, followed by "; ".
QString recipientText(const QList<NTFRecipient> &recipients);

} // namespace zavo
