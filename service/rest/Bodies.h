#pragma once

#include "service/records/Account.h"
#include "service/records/Lists.h"
#include "service/records/Note.h"
#include "service/records/Notification.h"
#include "service/records/Profile.h"
#include "service/records/Push.h"
#include "service/records/Reminder.h"

#include <QByteArray>

namespace zavo {

// The records as request bodies: every property in declaration order, derived ones too. A null QString is null.

QByteArray toJson(const CustList &entry);
QByteArray toJson(const DeviceRegistration &device);
QByteArray toJson(const NTF &notification);
QByteArray toJson(const ProfileList &item);
QByteArray toJson(const Reminder &reminder);
QByteArray toJson(const UserRegistration &user);
QByteArray toJson(const ZAVONote &note);
QByteArray toJson(const ZAVOOption &option);

} // namespace zavo
