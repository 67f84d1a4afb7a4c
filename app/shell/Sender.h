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

} // namespace zavo
