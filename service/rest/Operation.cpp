#include "service/rest/Operation.h"

namespace zavo {

Failure statusFailure(const Response &response)
{
    return {"Server response status code: " + response.statusName()};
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
    return {statusMeans<QString>("OK"), "", failureMessage};
}

Reading<int> oneOrZero()
{
    return {statusMeans(1), 0, failureCode};
}

} // namespace zavo
