/*
 * Sends the requests that register a device for push messages. One pair of methods works with a
 * hub: PnsRegister returns the reply's text, and PnsUpdateRegistration sends the device's details
 * under a hub id. The other pair sends a registration and a platform in one shared request.
 */
#include "service/rest/RestService.h"

#include "service/rest/Bodies.h"
#include "service/rest/Operation.h"

namespace zavo {

namespace {

// Takes the task by value, so it lives in the coroutine's frame until the reply arrives.
Pending<int> hubResult(QCoro::Task<Response> request)
{
    // 410 is HTTP's Gone and is kept apart: it gives Gone, while 500 or an Error thrown during the
    // wait gives Failed.
    constexpr int goneStatus = 410;
    try {
        const Response response = co_await request;
        if (response.isSuccess())
            co_return Outcome<int>{HubRegistrationResult::Stored};
        co_return Outcome<int>{response.status == goneStatus ? HubRegistrationResult::Gone
                                                             : HubRegistrationResult::Failed,
                               statusFailure(response)};
    } catch (const Error &error) {
        co_return Outcome<int>{HubRegistrationResult::Failed, error.failure()};
    }
}

} // namespace

Pending<QString> RestService::PnsRegister(const QString &handle)
{
    // A null handle sends no parameter, while an empty one that is not null still counts as one.
    const QStringList paras = handle.isNull() ? QStringList() : QStringList{handle};
    return perform<QString>(post(43, paras, Body::empty),
                            {.read = bodyText, .refused = "", .failed = failWith<QString>("")});
}

Pending<int> RestService::PnsUpdateRegistration(const QString &hubRegId, const DeviceRegistration &deviceRegistration)
{
    return hubResult(post(44, {hubRegId}, toJson(deviceRegistration)));
}

Pending<int> RestService::NotificationReg(const QString &Reg, const QString &Platform)
{
    return perform(post(42, {Reg, Platform}, Body::empty), oneOrZero());
}

Pending<int> RestService::UpdateNotificationReg(const QString &NotificationReg, const QString &DeviceType)
{
    return this->NotificationReg(NotificationReg, DeviceType);
}

} // namespace zavo
