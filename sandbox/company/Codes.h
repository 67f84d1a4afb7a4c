#pragma once

#include <QString>

namespace zavo::sandbox {

/// Customers beyond these are names only, so that a very large company is still made in seconds.
inline constexpr int activeCustomers = 1000;

inline QString customerCode(int index)
{
    return QString("C%1").arg(index + 1, 4, 10, QChar('0'));
}

inline QString productCode(int index)
{
    return QString("P%1").arg(index + 1, 3, 10, QChar('0'));
}

} // namespace zavo::sandbox
