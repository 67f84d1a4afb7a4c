#pragma once

#include "app/Views/main/NotificationListModel.h"
#include "app/shell/Busy.h"
#include "app/shell/Newest.h"
#include "app/shell/TabItemPage.h"

#include <optional>

namespace zavo {

/// The user's mailbox: received, sent and draft notifications.
class NotificationsTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NotificationsTabModel)
    QML_UNCREATABLE("Belongs to the main page")
    Q_PROPERTY(Box box MEMBER m_box NOTIFY boxChanged)
    Q_PROPERTY(zavo::NotificationListModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(zavo::Busy *loading READ loading CONSTANT)

public:
    enum Box {
        Received = NotificationBox::Received,
        Sent = NotificationBox::Sent,
        Drafts = NotificationBox::Drafts,
    };
    Q_ENUM(Box)

    explicit NotificationsTab(PagePart &owner);

    void updateHighlight();

    /// Reads the counters, and then the box in front.
    Q_INVOKABLE void GetNotifications() { run(refresh()); }
    Q_INVOKABLE void showBox(Box box);
    Q_INVOKABLE void HandlerOfNTFSelectedItem(int row);
    Q_INVOKABLE void showRowMenu(int row);
    Q_INVOKABLE void OnAddNTFClicked() { run(compose()); }

signals:
    void boxChanged();

private:
    NotificationListModel *notifications() { return &m_notifications; }
    Busy *loading() { return &m_loading; }

    QCoro::Task<> refresh();
    QCoro::Task<> listBox();
    QCoro::Task<> open(NTF notification);
    QCoro::Task<> markRead(NTF notification);
    QCoro::Task<> offerDelete(NTF notification);
    QCoro::Task<> OnDeleteNTF(NTF notification);
    QCoro::Task<> compose();
    /// None after the error alert.
    QCoro::Task<std::optional<NTFRecipient>> self();
    void edit(const NTF &notification);

    Box m_box = Received;
    bool m_showsFailure = false; ///< The one row stands for a failed read, and is no notification.
    NotificationListModel m_notifications;
    Busy m_loading;
    Busy m_opening;
    Newest m_loads;
};

} // namespace zavo
