#pragma once

#include <QCoroTask>
#include <QString>

namespace zavo {

class IPlatformSpecific
{
public:
    virtual ~IPlatformSpecific() = default;

    /// Throws when the platform has no push channel.
    virtual QCoro::Task<QString> GetNotificationChannelUri() = 0;
    virtual bool AddNotificationTag(const QString &tag) = 0;
};

} // namespace zavo
