/*
 * Describes customers and products as two mirrored Side objects, so that one SQL pattern or
 * handler can serve both. Each side finds its counterpart through other(), and the lookups check a
 * code against the side's own table before a handler uses it.
 */
#include "sandbox/handlers/Side.h"

#include "sandbox/core/Reply.h"

namespace zavo::sandbox {

// A grid names its grouping by position and a drill-down by id. The two differ here so that a mix-up shows.
const Side &customers()
{
    static const Side side{"customers", "customer", "Customer", {{10, "region", "Region"}, {20, "channel", "Channel"}}};
    return side;
}

const Side &products()
{
    static const Side side{"products", "product", "Product", {{10, "category", "Category"}, {20, "brand", "Brand"}}};
    return side;
}

const Side &Side::other() const
{
    return isCustomers() ? products() : customers();
}

bool Side::isCustomers() const
{
    // Identity is the address, so a Side must be passed by reference: a copy of customers() would
    // count as products.
    return this == &customers();
}

QString Side::sql(QString pattern) const
{
    // The closing brace keeps {own} from matching inside {own_code}.
    return pattern.replace("{own}", table)
        .replace("{other}", other().table)
        .replace("{own_code}", column)
        .replace("{other_code}", other().column);
}

QList<Attribute> Side::groupings() const
{
    // A customer's grid lists products, so the other side's attributes group it: None, Category,
    // Brand.
    return QList<Attribute>{{0, "code", "None"}} + other().attributes;
}

bool Side::has(Database &database, const QString &code) const
{
    return database.value(sql("SELECT 1 FROM {own} WHERE code = :code"), {{":code", code}}).isValid();
}

QString Side::codeIn(const Call &call) const
{
    const QString code = call.text("Para1");
    requireFound(has(call.database, code), column);
    return code;
}

QString subjectIn(const Call &call)
{
    // A code that is in neither table is refused by codeIn() as an unknown customer.
    return (products().has(call.database, call.text("Para1")) ? products() : customers()).codeIn(call);
}

QString dayBefore(const Call &call, int days)
{
    // Compare with "day >": three days back from the 10th gives the 7th, which leaves the 8th to
    // the 10th.
    return call.today.addDays(-days).toString(Qt::ISODate);
}

} // namespace zavo::sandbox
