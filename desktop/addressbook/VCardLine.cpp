#include "desktop/addressbook/VCardLine.h"

#include "desktop/addressbook/VCardText.h"

#include <algorithm>

namespace zavo {
namespace {

constexpr qsizetype maxLineLength = 75;

bool isLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t';
}

bool startsWithCardEnd(QByteArrayView bytes)
{
    const QByteArrayView marker("END:VCARD");
    return bytes.first(qMin(bytes.size(), marker.size())).compare(marker, Qt::CaseInsensitive) == 0;
}

/// Takes a physical line off the front and returns it without its ending, which is CRLF, LF or CR.
QByteArrayView takeLine(QByteArrayView &rest)
{
    const QByteArrayView line(rest.begin(), std::find_if(rest.begin(), rest.end(), isLineEnd));
    rest = rest.sliced(line.size());
    if (rest.startsWith("\r\r\n")) // CRLF that went through a text-mode write.
        rest = rest.sliced(3);
    else if (!rest.isEmpty())
        rest = rest.sliced(rest.startsWith("\r\n") ? 2 : 1);
    return line;
}

/// What stands before a property's value.
struct Head
{
    QByteArrayList fields; ///< The name, then the parameters.
    qsizetype length = 0;
};

Head readHead(QByteArrayView bytes)
{
    QByteArrayList fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        quoted ^= byte == '"';
        if (byte == ':' && !quoted)
            return {fields, i + 1};
        if (byte == ';' && !quoted)
            fields.append(QByteArray());
        else if (!isLineEnd(byte) && (i == 0 || !isLineEnd(bytes[i - 1])))
            fields.last() += byte;
    }
    return {};
}

/// A parameter as KEY=VALUE, in upper case.
QByteArray normalised(const QByteArray &entry)
{
    const QByteArray upper = entry.trimmed().toUpper().replace('"', "");
    // Version 2.1 may give an encoding without its key.
    const bool isEncoding = upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "8BIT" || upper == "7BIT";
    return isEncoding ? "ENCODING=" + upper : upper;
}

QByteArray parameter(const VCardLine &line, const QByteArray &key)
{
    for (const QByteArray &entry : line.parameters) {
        if (const QByteArray pair = normalised(entry); pair.startsWith(key + '='))
            return pair.mid(key.size() + 1);
    }
    return {};
}

bool isQuotedPrintable(const VCardLine &line)
{
    return parameter(line, "ENCODING") == "QUOTED-PRINTABLE";
}

/// Whether a parameter would be wrong for another value.
bool describesValue(const QByteArray &entry)
{
    const QByteArray pair = normalised(entry);
    return pair.startsWith("ENCODING=") || pair.startsWith("CHARSET=") || pair.startsWith("SORT-AS=");
}

VCardLine takeProperty(QByteArrayView &rest)
{
    const char *const start = rest.data();
    const auto isFolded = [&] { return !rest.isEmpty() && isBlank(rest.front()); };
    QByteArrayView last = takeLine(rest);
    while (isFolded())
        last = takeLine(rest);

    VCardLine line;
    if (const Head head = readHead({start, rest.data()}); head.length > 0) {
        // Files that were joined together have byte-order marks in the middle.
        const QByteArray name = QByteArray(head.fields.first()).replace("\xEF\xBB\xBF", "").trimmed();
        const qsizetype nameStart = name.lastIndexOf('.') + 1;
        line.group = name.left(nameStart);
        line.name = name.mid(nameStart).toUpper();
        line.parameters = head.fields.mid(1);
    }
    if (isQuotedPrintable(line)) {
        while (isFolded() || (last.endsWith('=') && !rest.isEmpty() && !startsWithCardEnd(rest)))
            last = takeLine(rest);
        line.danglingBreak = last.endsWith('=');
    }
    line.bytes = QByteArray(start, rest.data() - start);
    return line;
}

/// Breaks a line with `seam`, never inside a UTF-8 sequence or a quoted-printable triplet, nor before `from`.
QByteArray wrap(const QByteArray &line, const QByteArray &seam, qsizetype from)
{
    const auto isInside = [&](qsizetype at) {
        return (uchar(line[at]) & 0xC0) == 0x80 || line[at - 1] == '=' || line[at - 2] == '=';
    };
    constexpr qsizetype longestUnit = 4;
    QByteArray wrapped;
    qsizetype start = 0;
    while (true) {
        qsizetype end = qMax(from, start + maxLineLength - longestUnit);
        for (int step = 1; step < longestUnit && end < line.size() && isInside(end); ++step)
            ++end;
        if (end >= line.size())
            return wrapped + line.mid(start);
        wrapped += line.mid(start, end - start) + seam;
        start = end;
    }
}

} // namespace

QList<VCardLine> VCardLine::split(const QByteArray &bytes)
{
    QList<VCardLine> lines;
    for (QByteArrayView rest = bytes; !rest.isEmpty();)
        lines.append(takeProperty(rest));
    return lines;
}

QByteArray VCardLine::join(const QList<VCardLine> &lines, const VCardDialect &dialect)
{
    QByteArray bytes;
    bool dangling = false;
    for (const VCardLine &line : lines) {
        // An empty line ends the value, which would swallow a property that was put after it.
        if (dangling && !startsWithCardEnd(line.bytes))
            bytes += dialect.lineEnd;
        // Where line endings are mixed, a new CR would swallow the empty line that an edit has put behind it.
        if (bytes.endsWith('\r') && (line.bytes.startsWith('\n') || line.bytes.startsWith("\r\n")))
            bytes += '\n';
        bytes += line.bytes;
        dangling = line.danglingBreak;
    }
    return bytes;
}

QString VCardLine::value(const VCardDialect &dialect) const
{
    const QByteArray encoding = parameter(*this, "ENCODING");
    const bool quotedPrintable = encoding == "QUOTED-PRINTABLE";

    QByteArray data;
    bool folded = false;
    for (QByteArrayView rest = QByteArrayView(bytes).sliced(readHead(bytes).length); !rest.isEmpty();) {
        QByteArrayView part = takeLine(rest);
        // In version 2.1 the blank of a fold belongs to the value.
        if (folded && !dialect.version21 && !part.isEmpty())
            part = part.sliced(1);
        const bool softBreak = quotedPrintable && part.endsWith('=');
        data += softBreak ? part.chopped(1) : part;
        folded = !softBreak;
    }

    if (quotedPrintable)
        data = vcard::fromQuotedPrintable(data);
    else if (encoding == "B" || encoding == "BASE64")
        data = QByteArray::fromBase64(data);
    else if (dialect.transcoded)
        return QString::fromUtf8(data);
    return vcard::decode(data, parameter(*this, "CHARSET"));
}

VCardLine VCardLine::withValue(const QString &value, const VCardDialect &dialect) const
{
    const QByteArray data = value.toUtf8();
    const bool ascii = std::all_of(data.begin(), data.end(), [](uchar byte) { return byte < 0x80; });
    const bool quotedPrintable = !ascii && (dialect.version21 || dialect.legacyFile);

    VCardLine line{.group = group, .name = name, .parameters = parameters};
    line.parameters.removeIf(describesValue);
    if (quotedPrintable)
        line.parameters << "CHARSET=UTF-8"
                        << "ENCODING=QUOTED-PRINTABLE";
    const QByteArray head = (QByteArrayList{group + name} + line.parameters).join(';') + ':';

    if (quotedPrintable)
        line.bytes = wrap(head + vcard::toQuotedPrintable(data), '=' + dialect.lineEnd, head.size());
    else if (dialect.version21) // A fold would add a blank to the value.
        line.bytes = head + data;
    else
        line.bytes = wrap(head + data, dialect.lineEnd + ' ', head.size());
    line.bytes += dialect.lineEnd;
    return line;
}

} // namespace zavo
