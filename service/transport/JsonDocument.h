#pragma once

#include "service/transport/Cell.h"

#include <QByteArray>

#include <simdjson.h>

#include <functional>
#include <list>
#include <string>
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

    /// The size of the text that is being read.
    qsizetype size() const { return m_text.size(); }
    /// Keeps the texts that Pieces copied, for as long as what was read refers to them.
    void keep(std::list<std::string> texts) { m_kept.splice(m_kept.end(), texts); }

private:
    friend class Pieces;

    void parse(const QByteArray &text, const std::function<void(od::value)> &visit);

    QByteArray m_text;
    od::parser m_parser;
    std::list<std::string> m_kept;
};

/// Reads values that lie whole in the text of a document that is being read, each apart from the rest, so that
/// several threads may share the reading: one of these a thread.
class Pieces
{
public:
    explicit Pieces(const Document &document)
        : m_document(document)
    {
    }

    /// Hands the piece's one value to the visitor. Call it only inside the visit of Document::read, which turns the
    /// errors of simdjson that this throws into an Error, or mends the text and visits again.
    void read(std::string_view piece, const std::function<void(od::value)> &visit);
    /// The text itself when it lies in the document's text. Else it was unescaped into the parser's room, which the
    /// next piece takes again, and this gives a copy that lasts as long as the document once it has taken what this
    /// kept.
    std::string_view kept(std::string_view text);
    std::list<std::string> takeKept() { return std::move(m_kept); }

private:
    const Document &m_document;
    od::parser m_parser;
    std::list<std::string> m_kept;
};

/// Checks the value. An array or object is checked to its end and given as Nested.
Scalar readValue(od::value value, int depth = 0);

/// The member's name, unescaped.
std::string_view readKey(od::field &member);

/// The depth inside a container that stands at the given depth. Throws an Error beyond any that a reply needs.
int deeper(int depth);

} // namespace zavo::json
