#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

namespace zavo {

/// How the lines of one card are read and written.
struct VCardDialect
{
    QByteArray lineEnd = "\r\n";
    bool version21 = false;
    bool legacyFile = false; ///< The file is in some 8-bit character set, so plain UTF-8 must not be added to it.
    bool transcoded = false; ///< The file was UTF-16 and now is UTF-8, whatever its CHARSET parameters say.
};

/// One property with its continuation lines. It keeps its bytes, so that it can be written back untouched.
struct VCardLine
{
    QByteArray bytes;
    QByteArray group; ///< With its dot, as in "item1.".
    QByteArray name;  ///< In upper case. Empty for a line that is no property.
    QByteArrayList parameters;
    bool danglingBreak = false; ///< Some phones leave a soft line break after a card's last value.

    /// Every byte ends up in exactly one of the lines.
    static QList<VCardLine> split(const QByteArray &bytes);
    static QByteArray join(const QList<VCardLine> &lines, const VCardDialect &dialect);

    /// Decoded, but still escaped.
    QString value(const VCardDialect &dialect) const;

    /// This property with another value, which is escaped already and holds no line break.
    VCardLine withValue(const QString &value, const VCardDialect &dialect) const;
};

} // namespace zavo
