#pragma once

#include "app/models/NumberFormat.h"

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zavo {

/// A column of texts or of amounts: it has one of the two functions, which take a row. Several threads may call them
/// at once.
struct DataGridColumn
{
    QString caption;
    std::function<QString(int)> text;
    std::function<Decimal(int)> amount;
    NumberFormat format = NumberFormat();
    QColor background = QColor(0xFC, 0xFB, 0xE0);
    int deviceWidth = 0; ///< In device pixels. With 0 the column is as wide as its content.
};

/// What a DataGrid shows. A row is formatted only when the grid asks for it.
class DataGridModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a page")

public:
    static constexpr int CellsRole = Qt::UserRole;

    /// With as many rows as before, the grid stays where the user has scrolled it.
    void setContent(QList<DataGridColumn> columns, int rows);

    const QList<DataGridColumn> &columns() const { return m_columns; }
    QStringList cells(int row) const;
    /// For each column a few of its texts, the widest among them, found without formatting or measuring the rest.
    QList<QStringList> longestTexts() const;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{CellsRole, "cells"}}; }

signals:
    void columnsChanged();

private:
    QList<DataGridColumn> m_columns;
    int m_rows = 0;
};

} // namespace zavo
