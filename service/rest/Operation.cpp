/*
 * Holds the parts of reading a reply that need no template: bodies turned into text, the value
 * that a failure leaves, and the guard that keeps a late reply away from another user's session.
 */
#include "service/rest/Operation.h"

#include "service/Resources/Lang.h"
#include "service/session/Session.h"

namespace zavo {

Failure statusFailure(const Response &response)
{
    return {"Server response status code: " + response.statusName()};
}

void requireSameUser(const Session &session, int epoch)
{
    // The caller noted the epoch before its request went out, so a difference means the session
    // changed hands meanwhile.
    if (session.userEpoch != epoch)
        throw Error(Lang::SignedInAgain());
}

void bodyText(const Response &response, QString &text)
{
    text = QString::fromUtf8(response.utf8());
}

void bodyAsIndentedJson(const Response &response, QString &text)
{
    text = indentedJson(response.utf8());
}

QString failureMessage(const Failure &failure, const QString &)
{
    return failure.message;
}

int failureCode(const Failure &failure, int)
{
    return failure.code;
}

Reading<QString> okText()
{
    return {.read = statusMeans<QString>("OK"), .refused = "", .failed = failureMessage};
}

Reading<int> oneOrZero()
{
    return {.read = statusMeans(1), .refused = 0, .failed = failureCode};
}

} // namespace zavo
