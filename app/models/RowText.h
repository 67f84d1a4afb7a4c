#pragma once

#include <QString>

namespace zavo {

/// What a row shows of a text from outside. Laying a text out takes time in proportion to its length, and a row has
/// room for far less than this; the whole text is where the row leads.
inline QString rowText(const QString &text)
{
    constexpr qsizetype longest = 1000;
    if (text.size() <= longest)
        return text;
    const qsizetype end = text[longest - 1].isHighSurrogate() ? longest - 1 : longest;
    return text.first(end) + u'…';
}

} // namespace zavo
