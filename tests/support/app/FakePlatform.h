/*
 * Answers launcher and push requests from public fields that a test can set: the launcher notes
 * each link in encoded form and reports takesLinks, and the push service gives the channel, or
 * throws when that is empty.
 */
#pragma once

#include "app/platform/ILauncher.h"
#include "app/platform/IPlatformSpecific.h"
#include "service/transport/Failure.h"

#include <QStringList>

namespace zavo::test {

struct FakeLauncher : ILauncher
{
    QCoro::Task<bool> open(QUrl link) override
    {
        links.append(link.toString(QUrl::FullyEncoded));
        co_return takesLinks;
    }

    QStringList links;
    bool takesLinks = true;
};

struct FakePushService : IPlatformSpecific
{
    QCoro::Task<QString> GetNotificationChannelUri() override
    {
        if (channel.isEmpty())
            throw Error("No channel");
        co_return channel;
    }

    bool AddNotificationTag(const QString &) override { return true; }

    QString channel = "https://push.example.invalid/channel?id=1";
};

} // namespace zavo::test
