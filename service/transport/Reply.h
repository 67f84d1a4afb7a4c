#pragma once

#include "service/transport/Table.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace zavo {

namespace json {
class Document;
}

/// A reply body read as named tables: the members of its object that are arrays of objects.
class Reply
{
public:
    /// Throws an Error when the text is not JSON. What is not UTF-8 is read as U+FFFD.
    explicit Reply(const QByteArray &text);
    ~Reply();

    // These throw an Error when there is no such table or row.
    /// The table named "Table".
    const Table &table() const;
    const Table &tableAt(std::size_t position) const;
    Row firstRow() const { return table().row(0); }

private:
    std::unique_ptr<json::Document> m_document;
    std::vector<Table> m_tables;
};

/// The JSON indented, with its order and digits kept. A lone string comes back without its quotes. Throws an Error
/// when the text is not JSON.
QString indentedJson(const QByteArray &text);

} // namespace zavo
