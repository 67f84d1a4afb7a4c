#pragma once

#include "app/platform/LocalContact.h"
#include "tests/support/Printers.h"

#include <QByteArray>

#include <ostream>

namespace zavo {

inline void PrintTo(const LocalContact &contact, std::ostream *out)
{
    *out << "ID: " << contact.ID << contact.ToString().toStdString();
}

} // namespace zavo

namespace zavo::test {

/// A card around the given lines, with their line feeds turned into CRLF.
inline QByteArray card(const QByteArray &lines, const QByteArray &version = "3.0")
{
    return QByteArray("BEGIN:VCARD\nVERSION:" + version + '\n' + lines + "\nEND:VCARD\n").replace("\n", "\r\n");
}

} // namespace zavo::test
