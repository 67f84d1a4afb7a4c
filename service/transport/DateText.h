#pragma once

#include <QDateTime>
#include <QString>

namespace zavo {

/// Reads ISO 8601, the regional short form, or a date led by its year ("2021-3-15", "2021-Mar-15"). Without a zone it
/// is local time. Invalid when the text is none of these.
QDateTime parseDateTime(const QString &text);

} // namespace zavo
