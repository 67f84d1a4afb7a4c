/*
 * Finds the enum member's name through Qt's meta-object data; an unlisted number such as 99
 * becomes "99".
 */
#include "service/records/SystemType.h"

#include <QMetaEnum>

namespace zavo {

QString systemTypeName(int dataSourceType)
{
    const char *name = QMetaEnum::fromType<SystemType>().valueToKey(dataSourceType);
    return name ? QString::fromLatin1(name) : QString::number(dataSourceType);
}

} // namespace zavo
