#include "app/Views/editors/NTFComposing.h"

#include "app/shell/Sender.h"

#include <functional>

namespace zavo {

static NTF following(const NTF &shown, const NTFRecipient &sender, int mode, const QString &prefix)
{
    return {
        .NotificationID = mode,
        .SourceID = sender.UserId,
        .Source = sender,
        .MessageHead = prefix + shown.MessageHead,
        .MessageText = shown.MessageText,
        .Sender = sender.Email,
        .Recipient = "",
        .CustID = shown.CustID,
        .ProdID = shown.ProdID,
        .CustName = shown.CustName,
        .ProdName = shown.ProdName,
        .Created = QDateTime::currentDateTimeUtc(),
    };
}

QStringList namesOf(const QList<NTFRecipient> &recipients)
{
    QStringList names;
    for (const NTFRecipient &recipient : recipients)
        names.append(recipient.Name);
    return names;
}

void setRecipients(NTF &notification, QList<NTFRecipient> recipients)
{
    recipients.removeIf(std::not_fn(isUser));
    notification.Recipient = recipientText(recipients);
    notification.SendRecipients = std::move(recipients);
}

NTF forwardOf(const NTF &shown, const NTFRecipient &sender)
{
    return following(shown, sender, NotificationMode::Forward, "FWD:");
}

NTF replyTo(const NTF &shown, const NTFRecipient &sender)
{
    NTF reply = following(shown, sender, NotificationMode::Reply, "Re:");
    if (shown.Source)
        setRecipients(reply, {*shown.Source});
    return reply;
}

} // namespace zavo
