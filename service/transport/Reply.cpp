#include "service/transport/Reply.h"

#include "service/Resources/Lang.h"
#include "service/transport/Background.h"
#include "service/transport/Failure.h"
#include "service/transport/JsonDocument.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <deque>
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

/// The same for a row that lies whole in the document's text, read apart from it: the texts that the cells refer to
/// are kept.
template<typename StartRow, typename AddCell>
void readRow(json::Pieces &pieces, std::string_view row, StartRow startRow, AddCell addCell)
{
    pieces.read(row, [&](od::value object) {
        startRow();
        readRow(object, [&](std::string_view column, Cell::Kind kind, std::string_view content) {
            addCell(pieces.kept(column), kind, pieces.kept(content));
        });
    });
}

/// Reads a long table's rows as the reading of the document finds them: the first on this thread, to name the
/// columns, and then a stretch of rows a thread.
class RowReader
{
public:
    RowReader(json::Document &document, Table &table)
        : m_document(document)
        , m_table(table)
        , m_pieces(document)
    {
    }

    /// The text of the next row, an object in the document.
    void add(std::string_view row);
    /// Adds the rows to the table as if read in order: the first fault counts, and from a new column on the table
    /// reads the rest itself.
    void finish();

private:
    /// Rows read apart from the table.
    struct Stretch
    {
        std::vector<std::string_view> rows;
        Table::Part part;
        std::list<std::string> kept;
        std::exception_ptr error;
        bool lacksColumn = false; ///< Then the table must read these rows itself.
    };

    void readInTable(std::string_view row);
    void handOn();
    static void read(Stretch &stretch, const json::Document &document, const Table &table);

    json::Document &m_document;
    Table &m_table;
    json::Pieces m_pieces;
    bool m_hasFirst = false;
    std::vector<std::string_view> m_gathered;
    std::deque<Stretch> m_stretches; ///< Its items stay in place as it grows, for the threads that read them.
    Relay m_relay;                   ///< Last, so that it waits for the threads before the rest goes.
};

void RowReader::add(std::string_view row)
{
    if (!std::exchange(m_hasFirst, true))
        return readInTable(row);
    m_gathered.push_back(row);
    if (qsizetype(m_gathered.size()) == rowsAPart)
        handOn();
}

void RowReader::finish()
{
    if (!m_gathered.empty())
        handOn();
    m_relay.wait();

    auto stretch = m_stretches.begin();
    for (; stretch != m_stretches.end() && !stretch->lacksColumn; ++stretch) {
        if (stretch->error)
            std::rethrow_exception(stretch->error);
        m_table.append(std::move(stretch->part));
        m_document.keep(std::move(stretch->kept));
    }
    for (; stretch != m_stretches.end(); ++stretch) {
        for (const std::string_view row : stretch->rows)
            readInTable(row);
    }
    m_document.keep(m_pieces.takeKept());
}

void RowReader::readInTable(std::string_view row)
{
    readRow(
        m_pieces, row, [&] { m_table.startRow(); },
        [&](std::string_view column, Cell::Kind kind, std::string_view content) {
            m_table.addCell(column, kind, content);
        });
}

void RowReader::handOn()
{
    Stretch &stretch = m_stretches.emplace_back();
    stretch.rows = std::exchange(m_gathered, {});
    // Its room is taken here: on this thread's heap, a long grid's next reply finds it again.
    stretch.part.reserve(stretch.rows.size(), m_table.columnCount());
    m_relay.add([&stretch, &document = m_document, &table = m_table] { read(stretch, document, table); });
}

void RowReader::read(Stretch &stretch, const json::Document &document, const Table &table)
{
    json::Pieces pieces(document);
    try {
        for (const std::string_view row : stretch.rows) {
            readRow(
                pieces, row, [&] { stretch.part.startRow(); },
                [&](std::string_view column, Cell::Kind kind, std::string_view content) {
                    if (!stretch.part.addCell(table, column, kind, content))
                        stretch.lacksColumn = true;
                });
            if (stretch.lacksColumn)
                break;
        }
    } catch (...) {
        stretch.error = std::current_exception();
    }
    stretch.kept = pieces.takeKept();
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

    // Here only where each row lies, which is quick; other threads read the rows meanwhile. A fault found here is told
    // only if the rows before it have none.
    RowReader rows(document, table);
    std::exception_ptr laterFault;
    try {
        for (od::value element : value.get_array()) {
            if (element.type() == od::json_type::object) {
                rows.add(od::object(element.get_object()).raw_json());
            } else {
                json::readValue(element);
                isTable = false;
            }
        }
    } catch (...) {
        laterFault = std::current_exception();
    }
    rows.finish();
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
