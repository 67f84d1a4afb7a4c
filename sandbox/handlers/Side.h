#pragma once

#include "sandbox/core/Call.h"

#include <QList>
#include <QString>

#include <functional>

namespace zavo::sandbox {

/// A column by which customers or products fall into groups.
struct Attribute
{
    int id;
    QString column;
    QString caption;
};

/// One of the two ends of a sale. Most endpoints exist once for each, and differ only by this.
struct Side
{
    QString table;
    QString column; ///< In the sales table.
    QString caption;
    QList<Attribute> attributes;

    const Side &other() const;
    bool isCustomers() const;

    /// Fills in {own} and {other} (the two tables) and {own_code} and {other_code} (their columns in the sales).
    QString sql(QString pattern) const;

    /// How the rows of this side's grids can be grouped. The first, by code, leaves them ungrouped.
    QList<Attribute> groupings() const;

    bool has(Database &database, const QString &code) const;

    /// The code in Para1, which must be one of this side's.
    QString codeIn(const Call &call) const;
};

const Side &customers();
const Side &products();

/// The handler of one side's endpoint.
template<typename Handler>
auto on(const Side &side, Handler handler)
{
    return std::bind_front(handler, std::cref(side));
}

/// The code in Para1, which must be a customer's or a product's.
QString subjectIn(const Call &call);

/// The day before a period of so many days that ends today, as it is stored.
QString dayBefore(const Call &call, int days);

} // namespace zavo::sandbox
