/*
 * Presents notifications to a view as a flat list and turns a new list into the smallest block of
 * removed and inserted rows between an unchanged head and tail. Rows are matched by NotificationID
 * alone, so a notification whose text or status has changed still keeps its row. The view then
 * learns through dataChanged that kept rows may have new contents.
 */
#include "app/Views/main/NotificationListModel.h"

#include "app/models/RowText.h"

#include <QColor>

#include <algorithm>

namespace zavo {

void NotificationListModel::setRows(const QList<NTF> &rows)
{
    const auto same = [](const NTF &a, const NTF &b) { return a.NotificationID == b.NotificationID; };
    const auto kept = [&](auto from, auto to, auto otherFrom, auto otherTo) {
        return int(std::mismatch(from, to, otherFrom, otherTo, same).first - from);
    };
    // For the IDs 1,2,3,4 replaced by 1,5,3,4, head is 1 and tail is 2, so row 1 is removed and a
    // new row 1 inserted.
    const int head = kept(rows.cbegin(), rows.cend(), m_rows.cbegin(), m_rows.cend());
    // The rows of the head are left out, or a row could count twice. From 7 to 7,7, head is 1 and
    // tail 0, which leaves one row to insert.
    const int tail = kept(rows.crbegin(), rows.crend() - head, m_rows.crbegin(), m_rows.crend() - head);

    // Nothing is shared, or both lists are empty. Past this point at least one row is kept, so the
    // last index below is valid.
    if (head + tail == 0) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    if (const int gone = rowCount() - head - tail; gone > 0) {
        beginRemoveRows({}, head, head + gone - 1);
        m_rows.remove(head, gone);
        endRemoveRows();
    }
    if (const int added = int(rows.size()) - head - tail; added > 0) {
        beginInsertRows({}, head, head + added - 1);
        // Qt expects the row count to match the announced insertion by endInsertRows(), so the
        // list is put together in full here, still with the old records at both ends.
        m_rows = m_rows.first(head) + rows.sliced(head, added) + m_rows.last(tail);
        endInsertRows();
    }
    // Brings in the new records for the kept rows as well.
    m_rows = rows;
    emit dataChanged(index(0), index(rowCount() - 1));
}

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const NTF &notification = at(index.row());
    switch (role) {
    case Head:
        return rowText(notification.MessageHead);
    case Message:
        return rowText(notification.MessageText);
    case Date:
        return notification.DateToShow();
    case Sender:
        return notification.Sender;
    case Initials:
        return notification.SendAbbrev();
    case SourceColour:
        return QColor(notification.SourceColour());
    case ReadColour:
        return QColor(notification.ReadColour());
    case IsUnread:
        return notification.StatusID == NotificationStatus::Unread;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{Head, "messageHead"},      {Message, "messageText"}, {Date, "dateToShow"},
            {Sender, "sender"},         {Initials, "sendAbbrev"}, {SourceColour, "sourceColour"},
            {ReadColour, "readColour"}, {IsUnread, "isUnread"}};
}

} // namespace zavo
