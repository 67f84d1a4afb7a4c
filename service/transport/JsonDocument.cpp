/*
 * Reads JSON with simdjson's On Demand parser, which finds many errors only as values are visited.
 * Document::read() has parse() hand the outermost value to a callback, and mends and parses the
 * text again if its encoding or escapes are bad. Callbacks can use readValue() and readKey(), and
 * Pieces parses stretches of the same text with a parser of its own. Strings without escapes are
 * views into the document's text; unescaped ones lie in the parser's buffer, which its next parse
 * overwrites.
 */
#include "service/transport/JsonDocument.h"

#include "service/Resources/Lang.h"
#include "service/transport/Failure.h"
#include "service/transport/Response.h"

#include <algorithm>
#include <optional>

namespace zavo::json {

namespace {

[[noreturn]] void refuse(const QString &reason)
{
    throw Error(Lang::ReplyNotJson().arg(reason));
}

bool isNumber(std::string_view token)
{
    const auto take = [&token](std::string_view characters) {
        const bool found = !token.empty() && characters.find(token.front()) != characters.npos;
        token.remove_prefix(found);
        return found;
    };
    const auto takeDigits = [&token] {
        const auto end = std::find_if(token.begin(), token.end(), [](char next) { return next < '0' || next > '9'; });
        const auto count = std::size_t(end - token.begin());
        token.remove_prefix(count);
        return count > 0;
    };

    take("-");
    // A leading zero stands alone: "01" leaves "1" over, which the last line refuses.
    if (!take("0") && !takeDigits())
        return false;
    if (take(".") && !takeDigits())
        return false;
    if (take("eE")) {
        take("+-");
        if (!takeDigits())
            return false;
    }
    return token.empty();
}

/// The string that starts here, if it has no escapes and so needs no copy. simdjson has seen its closing quote.
std::optional<std::string_view> plainString(const char *start)
{
    const char *end = start;
    // A backslash comes before the quote it escapes, so a quote reached first is the closing one.
    while (*end != '"' && *end != '\\')
        ++end;
    return *end == '"' ? std::optional(std::string_view(start, end)) : std::nullopt;
}

std::string_view readString(od::value value)
{
    const auto plain = plainString(value.raw_json_token().data() + 1);
    // A bad escape throws here, which read() answers with a second pass over mended text.
    if (!plain)
        return value.get_string();
    value.get_raw_json_string().value(); // Steps over it.
    return *plain;
}

// The type is told from the first character alone, so the whole token is checked here; "nul" would
// otherwise pass for a null.
Scalar readToken(od::value value)
{
    std::string_view token = value.raw_json_token();
    token = token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
    if (isNumber(token))
        return {Cell::Kind::Number, token};
    if (token == "null")
        return {Cell::Kind::Null, token};
    if (token == "true")
        return {Cell::Kind::True, token};
    if (token == "false")
        return {Cell::Kind::False, token};
    refuse(Lang::JsonMisspelt());
}

/// The four hexadecimal digits from there, or -1.
int hexadecimalUnit(const QByteArray &text, qsizetype from)
{
    if (from + 4 > text.size())
        return -1;
    bool isHexadecimal = false;
    const int unit = text.mid(from, 4).toInt(&isHexadecimal, 16);
    return isHexadecimal ? unit : -1;
}

/// The text with U+FFFD for every sequence that is not UTF-8 and every escape of half a surrogate pair, as a name cut
/// inside an emoji gives.
QByteArray repaired(const QByteArray &text)
{
    QByteArray result = QString::fromUtf8(text).toUtf8();
    const auto isHigh = [](int unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    for (qsizetype at = result.indexOf('\\'); at >= 0 && at + 1 < result.size(); at = result.indexOf('\\', at)) {
        const int unit = result[at + 1] == 'u' ? hexadecimalUnit(result, at + 2) : -1;
        const bool isPair = isHigh(unit) && result.mid(at + 6, 2) == "\\u" && isLow(hexadecimalUnit(result, at + 8));
        // As long as what it replaces, so the positions stay right.
        if (!isPair && (isHigh(unit) || isLow(unit)))
            result.replace(at + 2, 4, "FFFD");
        at += isPair ? 12 : 2;
    }
    return result;
}

// Refuses "1,2", which parse() has made "[1,2]", and a blank body. The first element has been
// visited by the time a second is found.
void visitOnlyElement(od::document &document, const std::function<void(od::value)> &visit)
{
    int count = 0;
    for (od::value value : document.get_array()) {
        if (++count > 1)
            refuse(Lang::JsonTrailing());
        visit(value);
    }
    if (count == 0)
        refuse(Lang::JsonEmpty());
}

} // namespace

// The callback may run a second time from the start after failing midway, so it must not build on
// what the first run gathered. An Error it throws passes through without another pass.
void Document::read(const QByteArray &text, const std::function<void(od::value)> &visit)
{
    try {
        parse(text, visit);
    } catch (const simdjson::simdjson_error &error) {
        if (error.error() != simdjson::UTF8_ERROR && error.error() != simdjson::STRING_ERROR)
            refuse(error.what());
        // Mending costs a copy and a second reading, so only a body that needs it pays for it.
        try {
            parse(repaired(text), visit);
        } catch (const simdjson::simdjson_error &again) {
            refuse(again.what());
        }
    }
}

// Less room would make parse() copy the large bodies for which Exchange reserves it.
static_assert(Response::readerRoom >= qsizetype(simdjson::SIMDJSON_PADDING));

void Document::parse(const QByteArray &text, const std::function<void(od::value)> &visit)
{
    // In an array of its own, a lone scalar is a value like any other.
    const QByteArrayView content = QByteArrayView(text).trimmed();
    const bool isObject = content.startsWith('{') && content.endsWith('}');
    m_text = isObject ? text : '[' + text + ']';
    // Views from an earlier parse must not be used from here on.
    m_kept.clear();

    // simdjson reads beyond the end. A body from the network has the room, and is not copied.
    const qsizetype padded = m_text.size() + qsizetype(simdjson::SIMDJSON_PADDING);
    if (m_text.size() + m_text.data_ptr().freeSpaceAtEnd() < padded)
        m_text.reserve(padded);

    od::document document = m_parser.iterate(m_text.constData(), std::size_t(m_text.size()), std::size_t(padded));
    // The callback must read the object to its end, or the check below takes the rest for trailing
    // text. That check is also what refuses "{} {}", which starts and ends like one object.
    if (isObject)
        visit(document.get_value());
    else
        visitOnlyElement(document, visit);
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
        refuse(Lang::JsonTrailing());
}

// The piece must lie within the document's text and be an object or array, since simdjson does not
// give a lone scalar document as a value.
void Pieces::read(std::string_view piece, const std::function<void(od::value)> &visit)
{
    // What follows the piece in the document's text serves as its padding.
    const char *const end = m_document.m_text.constData() + m_document.m_text.size();
    // For a piece at 200 in a text of 1000 bytes, that is 800 bytes and the padding that parse()
    // reserved.
    const auto room = std::size_t(end - piece.data()) + simdjson::SIMDJSON_PADDING;
    od::document document = m_parser.iterate(piece.data(), piece.size(), room);
    visit(document.get_value());
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
        refuse(Lang::JsonTrailing());
}

// Copies only text outside the document's own, such as an unescaped string, which this parser's
// next piece would overwrite.
std::string_view Pieces::kept(std::string_view text)
{
    // Unlike a bare <=, this orders pointers into unrelated buffers reliably.
    const std::less_equal<const char *> notAfter;
    const char *const start = m_document.m_text.constData();
    if (notAfter(start, text.data()) && notAfter(text.data() + text.size(), start + m_document.m_text.size()))
        return text;
    return m_kept.emplace_back(text);
}

Scalar readValue(od::value value, int depth)
{
    switch (value.type()) {
    case od::json_type::string:
        return {Cell::Kind::String, readString(value)};
    case od::json_type::array:
        depth = deeper(depth);
        // The results are dropped; the walk checks each element's spelling and depth.
        for (od::value element : value.get_array())
            readValue(element, depth);
        return {Cell::Kind::Nested, {}};
    case od::json_type::object:
        depth = deeper(depth);
        for (od::field member : value.get_object()) {
            readKey(member);
            readValue(member.value(), depth);
        }
        return {Cell::Kind::Nested, {}};
    default:
        return readToken(value);
    }
}

// To be called once for each member, as simdjson lets a key be unescaped only once.
std::string_view readKey(od::field &member)
{
    const auto plain = plainString(member.key().raw());
    return plain ? *plain : member.unescaped_key().value();
}

// Bounds the recursion of readValue(): counted from 0, 64 nested levels pass and the 65th throws.
int deeper(int depth)
{
    constexpr int maxDepth = 64;
    if (depth >= maxDepth)
        throw Error(Lang::ReplyTooDeep());
    return depth + 1;
}

} // namespace zavo::json
