#pragma once

#include "service/Resources/TextSets.h"

#include <QString>

namespace zavo {

/// The texts that follow the user's language, one function a key. Any thread may read them; the culture is set on
/// the UI thread.
class Lang
{
public:
    Lang() = delete;

    /// When set, it takes the place of the UI culture in every lookup.
    static inline QString Culture;

    /// A code such as "de-DE". It is "en-US" until it is set.
    static QString uiCulture();
    static void setUiCulture(const QString &culture);

    static TextSets &ResourceManager();

#define ZAVO_TEXT(property, key)                                                                                       \
    static QString property() { return ResourceManager().GetString(QStringLiteral(key), Culture); }
#include "service/Resources/LangKeys.inc"
#include "service/Resources/ProgramKeys.inc"
#undef ZAVO_TEXT
};

} // namespace zavo
