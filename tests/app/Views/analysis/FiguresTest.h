#pragma once

#include "app/models/DataGridModel.h"
#include "tests/app/Views/analysis/ItemsTest.h"

#include <QAccessible>

namespace zavo::test {

/// For the Activity and Graph tabs and the drill-downs.
struct FiguresTest : ItemsTest
{
    UserOPTIONS &options() { return session().CurrentOptions.value(); }

    /// Opens the customer, or with the prefix "Prod" the product, on the tab.
    void openTab(const QString &tab, const QString &prefix = {})
    {
        prefix.isEmpty() ? openCustomer() : openProduct();
        click(prefix + tab + "Tab");
    }

    void select(const QString &label, const QString &entry)
    {
        click(label);
        pick(entry);
    }

    /// A grid reply with the months of 2021 and 2022. A row is its code, its name and the amount of all its months.
    static QByteArray gridReply(const QList<QStringList> &rows, int months = 12)
    {
        QStringList records;
        for (const QStringList &row : rows) {
            QString record = QString(R"({"Code":"%1","Item":"%2")").arg(row[0], row[1]);
            for (int month = 0; month < months; ++month)
                record += QString(R"(,"%1":%2)").arg(QDate(2021, 1, 1).addMonths(month).toString("yyyy-MM"), row[2]);
            records.append(record + '}');
        }
        return R"({"Table":[)" + records.join(',').toUtf8() + "]}";
    }

    QQuickItem *dataGrid() { return item(isShown("DD_grid") ? "DD_grid" : "grid"); }
    DataGridModel &model() { return *dataGrid()->property("model").value<DataGridModel *>(); }

    QList<QQuickItem *> withRole(QAccessible::Role role, QQuickItem *within = nullptr)
    {
        const auto hasRole = [role](const QQuickItem *item) {
            const auto *accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item));
            return accessible && accessible->role() == role;
        };
        return findAll(hasRole, within ? within : dataGrid());
    }

    static QStringList textsOf(const QList<QQuickItem *> &items)
    {
        QStringList texts;
        for (const QQuickItem *item : items)
            texts.append(item->property("text").toString());
        return texts;
    }

    // Of what is in view. The header is a row too.
    QStringList captions() { return textsOf(withRole(QAccessible::ColumnHeader)); }
    QList<QQuickItem *> cells(int row) { return withRole(QAccessible::Cell, withRole(QAccessible::Row).at(row + 1)); }
    QStringList line(int row) { return textsOf(cells(row)); }

    void doubleTap(int row, int column)
    {
        doubleClick(cells(row).at(column));
        settle();
    }
};

} // namespace zavo::test
