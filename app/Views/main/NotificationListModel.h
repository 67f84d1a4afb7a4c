#pragma once

#include "service/records/Notification.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// The notifications of one box.
class NotificationListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the notifications tab")

public:
    enum Role { Head = Qt::UserRole, Message, Date, Sender, Initials, SourceColour, ReadColour, IsUnread };

    const NTF &at(int row) const { return m_rows[row]; }
    /// The rows before and after what has changed stay, so that a view keeps its place and its focus.
    void setRows(const QList<NTF> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<NTF> m_rows;
};

} // namespace zavo
