/*
 * Turns what the server sent into forms that the rest can use: a status code into a name, and a
 * body in whatever character set into UTF-8 for the JSON reader. Both work from the public fields
 * alone and change nothing in the response.
 */
#include "service/transport/Response.h"

#include "service/Resources/Lang.h"
#include "service/transport/Failure.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace zavo {

QString Response::statusName() const
{
    static const QHash<int, QString> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    // A code outside the list comes back as its digits: 418 gives "418", and so does a success
    // such as 200 give "200".
    return names.value(status, QString::number(status));
}

QByteArray Response::utf8() const
{
    // The value ends at a quote, a semicolon or white space, so both charset=utf-8 and
    // Charset="UTF-8"; x=1 end up as utf-8 once lowered. Without the parameter the capture is
    // empty, which counts as UTF-8.
    static const QRegularExpression parameter(R"(;\s*charset\s*=\s*"?([^";\s]+))",
                                              QRegularExpression::CaseInsensitiveOption);
    const QByteArray charset = parameter.match(QString::fromLatin1(contentType)).captured(1).toLatin1().toLower();
    if (charset.isEmpty() || charset == "utf-8") {
        // JSON text has no place for a byte order mark, so it is cut off. Without one the body is
        // returned as it is, sharing its bytes instead of copying them.
        const QByteArray byteOrderMark = "\xEF\xBB\xBF";
        return body.startsWith(byteOrderMark) ? body.sliced(byteOrderMark.size()) : body;
    }

    // What does not decode becomes U+FFFD, as in UTF-8, and spoils only its own text.
    QStringDecoder decoder(charset.constData());
    // A name that Qt has no converter for leaves the decoder invalid, so this is asked before any
    // decoding. With iso-8859-1, the byte E9 becomes C3 A9.
    if (!decoder.isValid())
        throw Error(Lang::ReplyCharset());
    return QString(decoder(body)).toUtf8();
}

} // namespace zavo
