#pragma once

#include "app/platform/IPlatformSpecific.h"
#include "service/transport/Failure.h"

namespace zavo {

/// No push service hands out channels on this desktop, so the channel is a setting.
class PlatformSpecific : public IPlatformSpecific
{
public:
    explicit PlatformSpecific(QString channelUri)
        : m_channelUri(std::move(channelUri))
    {
    }

    QCoro::Task<QString> GetNotificationChannelUri() override
    {
        if (m_channelUri.isEmpty())
            throw Error("No push channel is set.");
        co_return m_channelUri;
    }

    bool AddNotificationTag(const QString &) override { return true; }

private:
    QString m_channelUri;
};

} // namespace zavo
