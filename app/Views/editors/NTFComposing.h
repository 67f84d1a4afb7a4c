#pragma once

#include "service/records/Notification.h"

#include <QStringList>

namespace zavo {

/// False for the entry that stands in a list of recipients which could not be read.
inline bool isUser(const NTFRecipient &recipient)
{
    return recipient.UserId > 0;
}

QStringList namesOf(const QList<NTFRecipient> &recipients);

/// Takes the users among them, and rewrites the text that names them.
void setRecipients(NTF &notification, QList<NTFRecipient> recipients);

NTF forwardOf(const NTF &shown, const NTFRecipient &sender);
NTF replyTo(const NTF &shown, const NTFRecipient &sender);

} // namespace zavo
