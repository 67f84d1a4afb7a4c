#pragma once

#include "app/Views/editors/EditorPage.h"
#include "app/Views/editors/NTFMode.h"
#include "app/shell/Busy.h"
#include "service/records/Notification.h"

#include <QSet>

#include <memory>

namespace zavo {

/// Shows one notification, and composes, saves, sends, answers, forwards or deletes it.
class NTFPage : public zavo::EditorPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NTFPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(zavo::NTFMode mode READ mode CONSTANT)
    Q_PROPERTY(zavo::Busy *busy READ busy CONSTANT)
    Q_PROPERTY(QString senderName READ senderName CONSTANT)
    Q_PROPERTY(QString recipients READ recipients NOTIFY inputsChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputsChanged)
    Q_PROPERTY(QString customer READ customer CONSTANT)
    Q_PROPERTY(QString product READ product CONSTANT)

public:
    NTFPage(const PageContext &context, std::shared_ptr<NTF> notification);

    void OnAppearing() override;
    QCoro::Task<bool> mayLeave() override;
    QCoro::Task<bool> mayQuit() override;

    Q_INVOKABLE void SendNotificationClicked() { runSave(perform(&NTFPage::send)); }
    Q_INVOKABLE void SaveNotificationClicked() { runSave(perform(&NTFPage::saveDraft)); }
    Q_INVOKABLE void DeleteNotificationClicked() { runSave(perform(&NTFPage::remove)); }
    Q_INVOKABLE void ReplyNotificationClicked();
    Q_INVOKABLE void ForwardNotificationClicked();
    Q_INVOKABLE void SelectRecipient() { run(addRecipient()); }
    Q_INVOKABLE void DeleteRecipient() { run(removeRecipient()); }
    Q_INVOKABLE void SelectCust();
    Q_INVOKABLE void SelectProd();

private:
    using Compose = NTF (*)(const NTF &shown, const NTFRecipient &sender);

    NTFMode mode() const { return m_mode; }
    Busy *busy() { return &m_busy; }
    QString senderName() const { return ThisNTF->Sender; }
    QString recipients() const { return ThisNTF->Recipient; }
    QString subject() const { return ThisNTF->MessageHead; }
    void setSubject(const QString &subject) { edit(ThisNTF->MessageHead, subject); }
    QString text() const { return ThisNTF->MessageText; }
    void setText(const QString &text) { edit(ThisNTF->MessageText, text); }
    // Empty when there is none.
    QString customer() const;
    QString product() const;

    NTF withStoredId() const;
    Attempt write() override;
    bool hasSomethingToLose() const override;
    void OnRescued() override;

    /// Runs one of the three below, which close the page when they succeed.
    QCoro::Task<> perform(Attempt (NTFPage::*operation)());
    Attempt send();
    Attempt saveDraft();
    Attempt remove();

    /// What Send does once the user has confirmed it. It goes on where a failed one stopped.
    Attempt transmit();
    QCoro::Task<bool> confirmContents();
    Attempt deliver();
    Attempt setStatus(int status);

    QCoro::Task<> follow(Compose compose);
    QCoro::Task<> addRecipient();
    QCoro::Task<> removeRecipient();

    std::shared_ptr<NTF> ThisNTF;
    NTFMode m_mode;
    int m_id;            ///< The NotificationID, or the id that storing gave.
    QSet<int> m_reached; ///< The users who have it already.
    Busy m_busy;         ///< Held while it is stored, sent or deleted. The inputs must not change then.
    Busy m_opening;
};

} // namespace zavo
