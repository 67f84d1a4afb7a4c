/*
 * Adds and changes rows of the devices table for the signed-in user. A client can send its handle
 * and platform in one call, or first ask for a registration id and fill in the details later under
 * that id. Both ways of adding share one insert, and pushEndpoints() ties the handlers to their
 * numbers.
 */
#include "sandbox/core/Reply.h"
#include "sandbox/core/Secrets.h"
#include "sandbox/handlers/Endpoints.h"

namespace zavo::sandbox {
namespace {

QString addDevice(const Call &call, const QString &handle, const QString &platform)
{
    const QString id = newToken();
    // The values go in by position, so the table's columns must stay in the order id, user,
    // platform, handle.
    call.database.execute("INSERT INTO devices VALUES (:id, :user, :platform, :handle)",
                          {{":id", id}, {":user", call.user}, {":platform", platform}, {":handle", handle}});
    return id;
}

QByteArray registerDevice(const Call &call)
{
    addDevice(call, call.text("Para1"), call.text("Para2"));
    return done();
}

QByteArray newRegistrationId(const Call &call)
{
    // The platform stays empty until updateRegistration() sets it.
    return jsonText(addDevice(call, call.query.hasQueryItem("Para1") ? call.text("Para1") : "", ""));
}

QByteArray updateRegistration(const Call &call)
{
    const Record device = call.record();
    require(device.integer("UserId") == call.user, "A device is registered for the signed-in user.");
    const int changed =
        call.database.execute("UPDATE devices SET user = :user, platform = :platform, handle = :handle WHERE id = :id",
                              {{":id", call.text("Para1")},
                               {":user", call.user},
                               {":platform", device.text("Platform")},
                               {":handle", device.text("Handle")}});
    // SQLite counts a matched row even when its values stay the same, so repeating an update is
    // not refused.
    if (changed == 0)
        throw Refusal(Status::Gone, "The registration is not known.");
    return done();
}

} // namespace

Endpoints pushEndpoints()
{
    return {{Post, 42, registerDevice}, {Post, 43, newRegistrationId}, {Post, 44, updateRegistration}};
}

} // namespace zavo::sandbox
