#pragma once

#include "service/records/Decimal.h"

#include <QDateTime>
#include <QString>

#include <string_view>

namespace zavo {

/// One value of a reply table. Each conversion throws an Error that names the column, never the value: that may be a
/// token.
class Cell
{
public:
    enum class Kind : quint8 { Null, False, True, Number, String, Nested };

    Cell(Kind kind, std::string_view content, std::string_view column)
        : m_kind(kind)
        , m_content(content)
        , m_column(column)
    {
    }

    /// Empty for a null.
    QString text() const;
    int toInt() const;
    qint64 toInt64() const;
    Decimal toDecimal() const;
    QDateTime toDateTime() const;
    QChar toChar() const;

    bool operator==(const Cell &other) const { return m_kind == other.m_kind && m_content == other.m_content; }

private:
    /// The message's %1 is the column.
    [[noreturn]] void refuse(const QString &message) const;

    Kind m_kind;
    std::string_view m_content;
    std::string_view m_column;
};

} // namespace zavo
