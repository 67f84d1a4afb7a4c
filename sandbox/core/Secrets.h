#pragma once

#include <QString>

namespace zavo::sandbox {

QString newToken();

/// A fresh salt and the hash, as one text.
QString hashPassword(const QString &password);
bool passwordMatches(const QString &password, const QString &stored);

} // namespace zavo::sandbox
