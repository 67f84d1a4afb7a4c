#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace zavo {

/// Puts the bytes in place of the file only once all of them are on the disk, so that a full disk, a failing disk or
/// a crash leaves the old file as it was. A file that exists keeps its permissions; a new one gets these. Gives the
/// reason when it could not.
std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes,
                                   QFile::Permissions ofNewFile = QFile::ReadOwner | QFile::WriteOwner);

} // namespace zavo
