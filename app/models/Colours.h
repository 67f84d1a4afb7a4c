#pragma once

#include <QColor>
#include <QString>

namespace zavo {

/// The colour of a text such as "#0000CC" or "White". The service also sends texts that are neither.
inline QColor colourOf(const QString &text, const QColor &fallback)
{
    const QColor colour = QColor::fromString(text.trimmed());
    return colour.isValid() ? colour : fallback;
}

} // namespace zavo
