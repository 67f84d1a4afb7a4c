#include "service/transport/Reply.h"

#include "service/Resources/Lang.h"
#include "service/transport/Background.h"
#include "service/transport/Failure.h"
#include "service/transport/JsonDocument.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <exception>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zavo {

namespace {

namespace od = json::od;

/// From this length of reply on, its long tables are read on several threads.
constexpr qsizetype longReply = 256 * 1024;
/// Rows for a thread at a time: a thread that is paused holds back no more than these.
constexpr qsizetype rowsAPart = 250;

template<typename AddCell>
void readRow(od::value row, AddCell addCell)
{
    for (od::field member : row.get_object()) {
        const std::string_view column = json::readKey(member);
        const auto [kind, content] = json::readValue(member.value());
        addCell(column, kind, content);
    }
}

/// One thread's rows, read apart from the table.
struct Stretch
{
    Table::Part part;
    std::list<std::string> kept;
    std::exception_ptr error;
    bool lacksColumn = false; ///< Then the table must read these rows itself.
};

/// Reads the rows on several threads, and adds them in order. Each row is the text of an object in the document.
void readRows(const std::vector<std::string_view> &rows, json::Document &document, Table &table)
{
    json::Pieces pieces(document);
    const auto readInTable = [&](std::string_view text) {
        pieces.read(text, [&](od::value row) {
            table.startRow();
            readRow(row, [&](std::string_view column, Cell::Kind kind, std::string_view content) {
                table.addCell(pieces.kept(column), kind, pieces.kept(content));
            });
        });
    };
    if (rows.empty())
        return;
    // The first row names the columns, which the others nearly always share.
    readInTable(rows.front());

    const Stretches stretches(qsizetype(rows.size()) - 1, rowsAPart);
    // Their room is taken here: on this thread's heap, a long grid's next reply finds it again.
    std::vector<Stretch> read(stretches.number);
    for (int number = 0; number < stretches.number; ++number)
        read[number].part.reserve(std::size_t(stretches.end(number) - stretches.first(number)), table.columnCount());
    inParallel(stretches.number, [&](int number) {
        Stretch &stretch = read[number];
        json::Pieces own(document);
        try {
            for (auto index = std::size_t(1 + stretches.first(number));
                 index < std::size_t(1 + stretches.end(number)) && !stretch.lacksColumn; ++index) {
                own.read(rows[index], [&](od::value row) {
                    stretch.part.startRow();
                    readRow(row, [&](std::string_view column, Cell::Kind kind, std::string_view content) {
                        if (!stretch.part.addCell(table, own.kept(column), kind, own.kept(content)))
                            stretch.lacksColumn = true;
                    });
                });
            }
        } catch (...) {
            stretch.error = std::current_exception();
        }
        stretch.kept = own.takeKept();
    });

    // As if read in order: the first fault counts, and from a new column on the table reads the rest itself.
    std::size_t next = 1;
    for (int number = 0; number < stretches.number && !read[number].lacksColumn; ++number) {
        if (read[number].error)
            std::rethrow_exception(read[number].error);
        table.append(std::move(read[number].part));
        document.keep(std::move(read[number].kept));
        next = std::size_t(1 + stretches.end(number));
    }
    for (; next < rows.size(); ++next)
        readInTable(rows[next]);
    document.keep(pieces.takeKept());
}

std::optional<Table> readTable(std::string_view name, od::value value, json::Document &document)
{
    if (value.type() != od::json_type::array) {
        json::readValue(value);
        return std::nullopt;
    }

    Table table(name);
    bool isTable = true;
    if (document.size() < longReply) {
        for (od::value element : value.get_array()) {
            if (element.type() != od::json_type::object) {
                json::readValue(element);
                isTable = false;
                continue;
            }
            table.startRow();
            readRow(element, [&](std::string_view column, Cell::Kind kind, std::string_view content) {
                table.addCell(column, kind, content);
            });
        }
        return isTable ? std::optional(std::move(table)) : std::nullopt;
    }

    // First only where each row lies, which is quick, and then the rows. A fault found on the way is told only if the
    // rows before it have none.
    std::vector<std::string_view> rows;
    std::exception_ptr laterFault;
    try {
        for (od::value element : value.get_array()) {
            if (element.type() == od::json_type::object) {
                rows.push_back(od::object(element.get_object()).raw_json());
            } else {
                json::readValue(element);
                isTable = false;
            }
        }
    } catch (...) {
        laterFault = std::current_exception();
    }
    readRows(rows, document, table);
    if (laterFault)
        std::rethrow_exception(laterFault);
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
            if (auto table = readTable(name, member.value(), document))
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
