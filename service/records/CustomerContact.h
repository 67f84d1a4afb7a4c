#pragma once

#include <QString>

namespace zavo {

/// A customer's contact: a stored link to a contact of the device, or one that the service knows (its Id is 0).
struct CustomerContact
{
    int Id = 0;
    QString CustomerID;
    QString CType;
    QString UniqueContactID;
    QString Name;
    QString Email1;
    QString Email2;
    QString Phone1;
    QString Phone2;
    QString Address1;
    QString Address2;
    QString Suburb;
    QString City;
    QString Country;
    QString Postcode;
    QString JobTitle;

    bool operator==(const CustomerContact &) const = default;
};

} // namespace zavo
