#pragma once

#include "app/models/DataGridModel.h"
#include "app/models/DataGridScrolling.h"
#include "app/models/DataGridSizes.h"

#include <QAbstractListModel>
#include <QFont>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zavo {

/// The columns for which each row of a DataGrid makes a cell: the frozen one, those in view, and the current one,
/// which holds the focus wherever it is scrolled to. The keys move the current one or resize it; how far to scroll
/// is DataGridScrolling's to say, and how wide each column is DataGridSizes'.
class DataGridColumns : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavo::DataGridModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal density MEMBER m_density NOTIFY densityChanged)
    Q_PROPERTY(int viewWidth MEMBER m_viewWidth NOTIFY viewWidthChanged)
    Q_PROPERTY(qreal scrollX MEMBER m_scrollX NOTIFY scrollXChanged)
    Q_PROPERTY(int current MEMBER m_current NOTIFY currentChanged)
    Q_PROPERTY(int totalWidth READ totalWidth NOTIFY sizesChanged)
    Q_PROPERTY(int sourceColumnCount READ sourceColumnCount NOTIFY sizesChanged)
    Q_PROPERTY(int rowHeight READ rowHeight NOTIFY sizesChanged)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(QFont captionFont READ captionFont CONSTANT)
    Q_PROPERTY(int sidePadding READ sidePadding CONSTANT)
    Q_PROPERTY(int endPadding READ endPadding CONSTANT)

public:
    enum Role { ColumnRole = Qt::UserRole, CaptionRole, StartRole, ExtentRole, IsAmountRole, BackgroundRole };

    explicit DataGridColumns(QObject *parent = nullptr);

    DataGridModel *source() const { return m_source; }
    void setSource(DataGridModel *source);

    /// Makes the column the current one, and asks for it to be scrolled into view.
    Q_INVOKABLE void select(int column);
    Q_INVOKABLE void resize(int column, int width);
    /// Left, Right, Home and End move; with Shift the arrows resize. False when the key is still to move the row.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_made.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void densityChanged();
    void viewWidthChanged();
    void scrollXChanged();
    void currentChanged();
    void sizesChanged();
    void scrollRequested(qreal scrollX);

private:
    int totalWidth() const { return m_sizes.left(m_sizes.count()); }
    int sourceColumnCount() const { return m_sizes.count(); }
    int rowHeight() const { return m_sizes.rowHeight(); }
    static QFont font() { return DataGridSizes::font(); }
    static QFont captionFont() { return DataGridSizes::captionFont(); }
    static int sidePadding() { return DataGridSizes::sidePadding; }
    static int endPadding() { return DataGridSizes::endPadding; }

    DataGridScrolling scrolling() const { return {m_sizes, m_viewWidth, m_scrollX}; }

    void measure();
    void layOut();
    bool isNeeded(int column) const;
    void makeNeededColumns();

    QPointer<DataGridModel> m_source;
    QList<DataGridColumn> m_columns; ///< As last measured: the source runs ahead of this while it changes.
    DataGridSizes m_sizes;
    QList<int> m_made;
    std::optional<DataGridScrolling::Place> m_placeBeforeReset; ///< A reset of the rows scrolls the view back.
    qreal m_density = 1;
    int m_viewWidth = 0;
    qreal m_scrollX = 0;
    int m_current = 0;
};

} // namespace zavo
