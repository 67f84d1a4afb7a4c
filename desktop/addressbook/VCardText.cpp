#include "desktop/addressbook/VCardText.h"

#include <QStringDecoder>

#include <cctype>
#include <optional>

namespace zavo::vcard {
namespace {

QString fromWindows1252(const QByteArray &bytes)
{
    // Qt knows this set only when built with ICU. It differs from Latin-1 in 0x80 to 0x9F alone.
    static constexpr QStringView differing = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
    QString text = QString::fromLatin1(bytes);
    for (QChar &character : text) {
        if (const int index = character.unicode() - 0x80; index >= 0 && index < differing.size())
            character = differing[index];
    }
    return text;
}

std::optional<QString> decodeExactly(const QByteArray &bytes, const char *charset)
{
    QStringDecoder decoder(charset, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

} // namespace

QByteArray fromQuotedPrintable(const QByteArray &encoded)
{
    const auto isHex = [&](qsizetype at) { return at < encoded.size() && std::isxdigit(uchar(encoded[at])); };
    QByteArray bytes;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '=' && isHex(i + 1) && isHex(i + 2)) {
            bytes += QByteArray::fromHex(encoded.mid(i + 1, 2));
            i += 2;
        } else {
            bytes += encoded[i];
        }
    }
    return bytes;
}

QByteArray toQuotedPrintable(const QByteArray &bytes)
{
    // Spaces and colons are encoded too, so that no continuation can look like a fold or a property.
    return bytes.toPercentEncoding(";@+", {}, '=');
}

bool isUtf8(const QByteArray &bytes)
{
    return QByteArrayView(bytes).isValidUtf8();
}

QString decode(const QByteArray &bytes, const QByteArray &charset)
{
    // What is labelled Latin-1 is often Windows-1252, which only adds to it.
    if (charset == "ISO-8859-1" || charset == "WINDOWS-1252")
        return fromWindows1252(bytes);
    if (!charset.isEmpty()) {
        if (const auto text = decodeExactly(bytes, charset.constData()))
            return *text;
    }
    return isUtf8(bytes) ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

QStringList components(const QString &value)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == ';')
            parts.append(QString());
        else if (value[i] != '\\')
            parts.last() += value[i];
        else if (++i < value.size())
            parts.last() += value.mid(i - 1, 2);
        else
            parts.last() += "\\\\"; // Left single, it would escape a separator that is put after it.
    }
    return parts;
}

QString unescape(const QString &value, bool version21)
{
    if (!value.contains('\\'))
        return value;
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar escaped = value[i] == '\\' && i + 1 < value.size() ? value[i + 1] : QChar();
        if (QStringView(u"\\;,:").contains(escaped)) {
            text += value[++i];
        } else if (!version21 && escaped.toLower() == 'n') {
            text += '\n';
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

QString escape(const QString &text, bool version21)
{
    QString value = text;
    value.replace('\\', "\\\\").replace(';', "\\;");
    return version21 ? value : value.replace(',', "\\,");
}

QString singleLine(QString text)
{
    text.replace("\r\n", " ");
    for (QChar &character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            character = ' ';
    }
    return text.trimmed();
}

} // namespace zavo::vcard
