#include "app/Views/editors/NTFMode.h"

namespace zavo {

NTFMode NTFMode::of(const NTF &notification)
{
    if (notification.NotificationID > 0 && notification.StatusID == NotificationStatus::Draft)
        return {.title = "Draft Notification", .canEditAndSend = true, .canForward = true, .canDelete = true};
    if (notification.NotificationID > 0)
        return {.title = "Read Notification", .canForward = true, .canReply = true, .canDelete = true};

    switch (notification.NotificationID) {
    case NotificationMode::New:
        return {.title = "New Notification", .canEditAndSend = true, .canSave = true};
    case NotificationMode::Forward:
        return {.title = "Forward Notification", .canEditAndSend = true};
    case NotificationMode::Reply:
        return {.title = "Reply Notification", .canEditAndSend = true};
    case NotificationMode::AboutItem:
        return {.title = "Send Notification", .canEditAndSend = true};
    default:
        return {.canEditAndSend = true, .canForward = true, .canReply = true, .canDelete = true};
    }
}

} // namespace zavo
