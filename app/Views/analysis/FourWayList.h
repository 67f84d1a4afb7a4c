#pragma once

#include "app/shell/Side.h"
#include "service/records/Analysis.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace zavo {

struct Platform;

/// The analysis items that are in view. A group's arrow and its rows both follow from one flag, so they always agree.
class FourWayList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a tab")

public:
    enum Role {
        TextRole = Qt::UserRole,
        NameRole,
        IsGroupRole,
        IsOpenRole,
        BackColourRole,
        TextColourRole,
        RowHeightRole
    };

    FourWayList(Side side, const Platform &platform);

    /// Starts afresh: groups are closed, except those of a single member.
    void UpdateZAVOList(const QList<ZAVOStrings> &items);
    const ZAVOStrings &itemAt(int row) const { return ZAVOs[m_shown[row]]; }
    void toggleGroup(qint64 header);
    /// Takes the item out of view until the next update. It goes by content, as the rows may have moved meanwhile.
    void remove(const ZAVOStrings &item);
    /// The height that the user has dragged a row to. A row is never lower than its text.
    Q_INVOKABLE void resizeRow(int row, int height);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    /// The code of the header that the item belongs under, or 0.
    qint64 headerOf(const ZAVOStrings &item) const;
    bool isInView(qsizetype position) const;
    void updateRows();
    /// Without the arrow, which screen readers get as the state of the row.
    QString nameOf(const ZAVOStrings &item) const;
    QString textOf(const ZAVOStrings &item) const;

    qint64 m_codeOffset;
    QChar ARROW_RIGHT_SYMBOL;
    QChar ARROW_DOWN_SYMBOL;

    QList<ZAVOStrings> ZAVOs;
    QList<qsizetype> m_shown; ///< Positions in ZAVOs, ascending.
    QSet<qsizetype> m_removed;
    QHash<qsizetype, int> m_heights;
    QSet<qint64> m_openGroups;
};

} // namespace zavo
