#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zavo {

namespace NotificationStatus {
inline constexpr int Draft = 1;
inline constexpr int Sent = 2;
inline constexpr int DeletedBySender = 4;
inline constexpr int Unread = 8;
inline constexpr int Read = 16;
inline constexpr int DeletedByRecipient = 32;
} // namespace NotificationStatus

namespace NotificationBox {
inline constexpr int Received = 8;
inline constexpr int Sent = 3;
inline constexpr int Drafts = 1;
} // namespace NotificationBox

/// The NotificationID of a notification that is not stored yet.
namespace NotificationMode {
inline constexpr int New = 0;
inline constexpr int Forward = -1;
inline constexpr int Reply = -2;
inline constexpr int AboutItem = -3;
} // namespace NotificationMode

/// A party to a notification.
struct NTFRecipient
{
    int UserId = 0;
    QString Email;
    QString Name;
    int Status = 0;

    QString ToString() const { return Name; }
};

/// A notification between the users of one company.
struct NTF
{
    int NotificationID = 0;
    int SourceID = 0;
    std::optional<NTFRecipient> Source;
    int StatusID = 0;
    int TypeID = 0;
    int SourceTypeID = 0;
    QString MessageHead;
    QString MessageText;
    QString Sender;
    QString Recipient;
    QList<NTFRecipient> SendRecipients;
    QString CustID;
    QString ProdID;
    QString OtherID;
    QString CustName;
    QString ProdName;
    QString OtherName;
    QDateTime Created;

    QString SourceColour() const;
    QString ReadColour() const;
    /// The older the notification, the coarser. Empty when it has no date.
    QString DateToShow(const QDateTime &now = QDateTime::currentDateTime()) const;
    QString SendAbbrev() const;
    QString RecipientAbbrev() const;
};

} // namespace zavo
