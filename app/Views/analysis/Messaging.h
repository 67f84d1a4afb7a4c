#pragma once

#include "app/shell/PagePart.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

namespace zavo {

/// Stands where the user has yet to choose a recipient. Nothing can be delivered to it.
inline const QString placeholderAddress = QStringLiteral("recipient@example.invalid");

// Whatever the texts hold, they cannot add recipients, headers or parameters to the link.

QUrl mailtoLink(const QString &address, const QString &subject = {}, const QString &body = {});
QUrl telLink(const QString &number);

/// Writes to a contact or calls one, once the user has said yes. Its tasks are for run(), which shows the launcher's
/// own errors.
class Messaging : public PagePart
{
public:
    explicit Messaging(PagePart &owner)
        : PagePart(owner)
    {
    }

    QCoro::Task<> sendEmail(QString address, QString title, QString question);
    QCoro::Task<> phoneCall(QString number);
    QCoro::Task<> reportNoTelephone();
};

} // namespace zavo
