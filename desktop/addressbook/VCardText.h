#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// The layers between a property's bytes and its text: transfer encoding, character set and escapes.
namespace zavo::vcard {

QByteArray fromQuotedPrintable(const QByteArray &encoded);
QByteArray toQuotedPrintable(const QByteArray &bytes);

bool isUtf8(const QByteArray &bytes);

/// Without a known character set the bytes are read as UTF-8 if they can be, and as Windows-1252 otherwise.
QString decode(const QByteArray &bytes, const QByteArray &charset);

/// The parts of a structured value, each still escaped.
QStringList components(const QString &value);

QString unescape(const QString &value, bool version21);
QString escape(const QString &text, bool version21);

/// Trimmed, with a space for every line break and other control character.
QString singleLine(QString text);

} // namespace zavo::vcard
