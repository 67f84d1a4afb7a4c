#include "service/transport/Reply.h"

#include "service/Resources/Lang.h"
#include "service/transport/Failure.h"
#include "service/transport/JsonDocument.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

namespace zavo {

namespace {

namespace od = json::od;

std::optional<Table> readTable(std::string_view name, od::value value)
{
    if (value.type() != od::json_type::array) {
        json::readValue(value);
        return std::nullopt;
    }

    Table table(name);
    bool isTable = true;
    for (od::value element : value.get_array()) {
        if (element.type() != od::json_type::object) {
            json::readValue(element);
            isTable = false;
            continue;
        }
        table.startRow();
        for (od::field member : element.get_object()) {
            const std::string_view column = json::readKey(member);
            const auto [kind, content] = json::readValue(member.value());
            table.addCell(column, kind, content);
        }
    }
    return isTable ? std::optional(std::move(table)) : std::nullopt;
}

/// Gives the content of a document that is a lone string.
std::optional<QByteArray> readTables(json::Document &document, const QByteArray &text, std::vector<Table> &tables)
{
    std::optional<QByteArray> loneString;
    document.read(text, [&](od::value root) {
        tables.clear();
        loneString.reset();
        if (root.type() != od::json_type::object) {
            if (const auto [kind, content] = json::readValue(root); kind == Cell::Kind::String)
                loneString.emplace(content.data(), qsizetype(content.size()));
            return;
        }
        for (od::field member : root.get_object()) {
            const std::string_view name = json::readKey(member);
            if (auto table = readTable(name, member.value()))
                tables.push_back(std::move(*table));
        }
    });
    return loneString;
}

void writeIndented(od::value value, int depth, std::string &out)
{
    const auto quoted = [](std::string_view text) { return nlohmann::json(text).dump(); };
    const od::json_type type = value.type();
    if (type != od::json_type::array && type != od::json_type::object) {
        const auto [kind, content] = json::readValue(value);
        out += kind == Cell::Kind::String && depth > 0 ? quoted(content) : std::string(content);
        return;
    }

    const int inner = json::deeper(depth);
    const auto breakLine = [&out](int level) { out.append("\n").append(std::size_t(level) * 2, ' '); };
    bool isEmpty = true;
    const auto startItem = [&] {
        if (!std::exchange(isEmpty, false))
            out += ',';
        breakLine(inner);
    };

    if (type == od::json_type::array) {
        out += '[';
        for (od::value element : value.get_array()) {
            startItem();
            writeIndented(element, inner, out);
        }
    } else {
        out += '{';
        for (od::field member : value.get_object()) {
            startItem();
            out += quoted(json::readKey(member)) + ": ";
            writeIndented(member.value(), inner, out);
        }
    }
    if (!isEmpty)
        breakLine(depth);
    out += type == od::json_type::array ? ']' : '}';
}

} // namespace

Reply::Reply(const QByteArray &text)
    : m_document(std::make_unique<json::Document>())
{
    // The tables may come wrapped in a JSON string.
    if (const auto wrapped = readTables(*m_document, text, m_tables))
        readTables(*m_document, *wrapped, m_tables);
}

Reply::~Reply() = default;

const Table &Reply::table() const
{
    for (const Table &table : m_tables) {
        if (table.name() == "Table")
            return table;
    }
    throw Error(Lang::ReplyLacksTable());
}

const Table &Reply::tableAt(std::size_t position) const
{
    if (position >= m_tables.size())
        throw Error(Lang::ReplyTooFewTables());
    return m_tables[position];
}

QString indentedJson(const QByteArray &text)
{
    std::string out;
    json::Document().read(text, [&out](od::value root) {
        out.clear();
        writeIndented(root, 0, out);
    });
    return QString::fromStdString(out);
}

} // namespace zavo
