#pragma once

#include "service/transport/Cell.h"

#include <QByteArray>

#include <simdjson.h>

#include <functional>
#include <string_view>

namespace zavo::json {

// What the readers of JSON share. simdjson checks only what is visited, so they visit everything.

namespace od = simdjson::ondemand;

struct Scalar
{
    Cell::Kind kind;
    std::string_view content; ///< A string unescaped, or a number's own digits.
};

/// Owns the texts that the values of one document refer to.
class Document
{
public:
    /// Hands the document's one value to the visitor. Throws an Error when the text is not JSON.
    /// Where it is not UTF-8, or escapes half of a surrogate pair, U+FFFD stands in and the visitor is called once
    /// more from the start: what it kept of the first call is no longer valid.
    void read(const QByteArray &text, const std::function<void(od::value)> &visit);

private:
    void parse(const QByteArray &text, const std::function<void(od::value)> &visit);

    QByteArray m_text;
    od::parser m_parser;
};

/// Checks the value. An array or object is checked to its end and given as Nested.
Scalar readValue(od::value value, int depth = 0);

/// The member's name, unescaped.
std::string_view readKey(od::field &member);

/// The depth inside a container that stands at the given depth. Throws an Error beyond any that a reply needs.
int deeper(int depth);

} // namespace zavo::json
