/*
 * Builds a contact's display line as kind:point {name}; a type neither email nor phone gets the
 * general contact label.
 */
#include "service/records/QuickContact.h"

#include "service/Resources/Lang.h"

namespace zavo {

QString QuickContact::ToString() const
{
    const QString label = isEmail() ? Lang::Email() : isPhone() ? Lang::Phone() : Lang::Contact();
    return label + ":" + ContactPoint + " {" + Contactname + "}";
}

} // namespace zavo
