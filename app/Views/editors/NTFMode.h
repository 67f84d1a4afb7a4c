#pragma once

#include "service/records/Notification.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// What the notification editor offers.
struct NTFMode
{
    Q_GADGET
    QML_VALUE_TYPE(ntfMode)
    Q_PROPERTY(bool canEditAndSend MEMBER canEditAndSend CONSTANT)
    Q_PROPERTY(bool canSave MEMBER canSave CONSTANT)
    Q_PROPERTY(bool canForward MEMBER canForward CONSTANT)
    Q_PROPERTY(bool canReply MEMBER canReply CONSTANT)
    Q_PROPERTY(bool canDelete MEMBER canDelete CONSTANT)

public:
    static NTFMode of(const NTF &notification);

    QString title;
    bool canEditAndSend = false; ///< Only a notification that is still to be sent can be changed.
    bool canSave = false;
    bool canForward = false;
    bool canReply = false;
    bool canDelete = false;
};

} // namespace zavo
