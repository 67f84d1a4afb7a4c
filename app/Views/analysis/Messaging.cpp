/*
 * Builds mailto and tel links and hands them to the platform's launcher once the user has agreed
 * in a dialog. Both coroutines go the same way: they ask, end silently on a no, open the link, and
 * show an alert if the launcher answers false.
 */
#include "app/Views/analysis/Messaging.h"

#include "app/platform/ILauncher.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"

#include <QRegularExpression>

namespace zavo {

QUrl mailtoLink(const QString &address, const QString &subject, const QString &body)
{
    QByteArray link = "mailto:" + QUrl::toPercentEncoding(address, "@");
    // With neither text the link ends after the address. With either one, both parameters are
    // written, the other being empty.
    if (!subject.isEmpty() || !body.isEmpty()) {
        // RFC 6068 wants CRLF in the body, and no line break anywhere else.
        static const QRegularExpression lineBreak(R"(\r\n|\r|\n)");
        link += "?subject=" + QUrl::toPercentEncoding(QString(subject).replace(lineBreak, " "));
        // The pattern tries \r\n before its single characters, so a pair counts as one break:
        // "a\r\nb" and "a\nb" both end up as a%0D%0Ab.
        link += "&body=" + QUrl::toPercentEncoding(QString(body).replace(lineBreak, "\r\n"));
    }
    return QUrl::fromEncoded(link);
}

QUrl telLink(const QString &number)
{
    return QUrl::fromEncoded("tel:" + QUrl::toPercentEncoding(number, "+()"));
}

QCoro::Task<> Messaging::sendEmail(QString address, QString title, QString question)
{
    if (!co_await dialogs().confirm(title, question, Lang::Yes(), Lang::No()))
        co_return;
    if (!co_await platform().launcher.open(mailtoLink(address)))
        co_await dialogs().alert(Lang::EmailError(), Lang::EmailNotSupported(), Lang::OK());
}

QCoro::Task<> Messaging::phoneCall(QString number)
{
    const QString question = Lang::WantToCall() + ' ' + number + '?';
    if (!co_await dialogs().confirm(Lang::PhoneCall(), question, Lang::Yes(), Lang::No()))
        co_return;
    // A number of nothing but spaces gets an alert and never reaches the launcher.
    if (number.trimmed().isEmpty())
        co_await dialogs().alert(Lang::NumberError(), Lang::No_number_specified(), Lang::OK());
    else if (!co_await platform().launcher.open(telLink(number)))
        co_await reportNoTelephone();
}

QCoro::Task<> Messaging::reportNoTelephone()
{
    return dialogs().alert(Lang::NotSupported(), Lang::PhoneNotSupported(), Lang::OK());
}

} // namespace zavo
