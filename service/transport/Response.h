#pragma once

#include <QByteArray>
#include <QString>

namespace zavo {

/// The server's answer. The body of a failure status is not kept.
struct Response
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
    /// "NotFound", or the number of a status that has no standard name.
    QString statusName() const;
    /// The body in UTF-8, whichever character set it came in. Throws an Error when it cannot be converted.
    QByteArray utf8() const;
};

} // namespace zavo
