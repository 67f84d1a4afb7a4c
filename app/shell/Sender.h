#pragma once

#include "service/records/Notification.h"
#include "service/transport/Failure.h"

#include <QCoroTask>

namespace zavo {

class ZavoItemManager;

/// The signed-in user as a party to notifications. When the session lacks it, the recipients are read again.
QCoro::Task<Outcome<NTFRecipient>> currentSender(ZavoItemManager *manager);

} // namespace zavo
