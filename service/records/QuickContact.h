#pragma once

#include <QString>

namespace zavo {

/// One way to reach a contact of a customer.
struct QuickContact
{
    int contactID = 0;
    QChar type;
    QString Contactname;
    QString ContactPoint;

    bool isEmail() const { return type == u'E' || type == u'M'; }
    bool isPhone() const { return type == u'H' || type == u'P'; }
    QString ToString() const;
};

} // namespace zavo
