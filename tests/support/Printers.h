#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// GoogleTest would print these as containers, a character at a time.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}
