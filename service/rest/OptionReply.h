#pragma once

#include <QString>

namespace zavo {

/// Whether the text that UpdateZAVOOptionAsync gave says that the change was stored.
bool wasUpdated(const QString &replyText);

} // namespace zavo
