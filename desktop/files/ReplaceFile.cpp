#include "desktop/files/ReplaceFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zavo {

std::optional<QString> replaceFile(const QString &path, const QByteArray &bytes, QFile::Permissions ofNewFile)
{
    const bool isNew = !QFile::exists(path);
    QSaveFile file(path);
    // Unbuffered: commit() flushes a buffer without looking at the result, and then renames all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (isNew)
        file.setPermissions(ofNewFile);
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    // commit() ignores a failed sync too, and a file system may report a full disk no sooner.
    if (::fsync(int(file.handle())) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace zavo
