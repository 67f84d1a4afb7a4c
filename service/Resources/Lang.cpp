/*
 * Passes the culture calls on to a single TextSets object that the whole process shares.
 */
#include "service/Resources/Lang.h"

namespace zavo {

QString Lang::uiCulture()
{
    return ResourceManager().uiCulture();
}

void Lang::setUiCulture(const QString &culture)
{
    ResourceManager().setUiCulture(culture);
}

TextSets &Lang::ResourceManager()
{
    // Built on the first call; C++ makes sure of one construction even when threads race for it.
    static TextSets sets;
    return sets;
}

} // namespace zavo
