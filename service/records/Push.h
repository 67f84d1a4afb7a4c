#pragma once

#include <QString>
#include <QStringList>

namespace zavo {

namespace PushPlatform {
inline const QString Windows = QStringLiteral("wns");
inline const QString Android = QStringLiteral("fcm");
inline const QString Apple = QStringLiteral("apns");
} // namespace PushPlatform

namespace HubRegistrationResult {
inline constexpr int Stored = 1;
inline constexpr int Failed = 0;
inline constexpr int Gone = -1; ///< The server no longer knows the registration id.
} // namespace HubRegistrationResult

struct DeviceRegistration
{
    int UserId = 0;
    QString Platform;
    QString Handle;
    QStringList Tags;
};

} // namespace zavo
