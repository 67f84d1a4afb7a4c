#pragma once

#include <QByteArray>
#include <QString>

namespace zavo {

/// The server's answer. The body of a failure status is not kept.
struct Response
{
    /// How far past the end of a body a reader of JSON may look. A body with this much spare room is read in place.
    static constexpr qsizetype readerRoom = 64;

    int status = 0;
    QByteArray contentType;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
    /// "NotFound", or the number of a status that has no standard name.
    QString statusName() const;
    /// The body in UTF-8, whichever character set it came in, with U+FFFD for what does not decode. Throws an Error
    /// when the character set that it names is unknown.
    QByteArray utf8() const;
};

} // namespace zavo
