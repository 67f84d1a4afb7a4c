#pragma once

#include "app/models/NameIndex.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// Names with their index. Building it takes a while, and can be done on any thread.
struct IndexedNames
{
    explicit IndexedNames(QList<ListedName> listed = {})
        : names(std::move(listed))
        , index(names)
    {
    }

    QList<ListedName> names;
    NameIndex index;
};

/// The rows of a name list: all names, those of one letter, or those that a search finds.
/// Its owner keeps the records themselves, and asks for a row's position among them.
class NameSearchModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QStringList letters READ letters NOTIFY lettersChanged)

public:
    enum Role { NameRole = Qt::UserRole, DotColorRole, TextColorRole };

    /// Shows them all.
    void setNames(QList<ListedName> names) { setNames(IndexedNames(std::move(names))); }
    void setNames(IndexedNames names);

    QStringList letters() const { return m_names.index.letters(); }
    /// The place of a row's name in what setNames() was given.
    int positionOf(int row) const { return m_rows.at(size_t(row)); }

    // Each of these starts from all names. A view keeps its place when the rows stay the same.

    void showAll();
    /// Does nothing without a letter.
    Q_INVOKABLE void showLetter(const QString &letter);
    /// The names with a term that starts with the query, then those that hold it elsewhere.
    Q_INVOKABLE void search(const QString &query);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void lettersChanged();

private:
    NameIndex::Positions allPositions() const;
    void show(NameIndex::Positions rows);

    IndexedNames m_names;
    NameIndex::Positions m_rows;
};

} // namespace zavo
