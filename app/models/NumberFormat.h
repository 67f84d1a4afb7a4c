#pragma once

#include "service/records/Decimal.h"

#include <QLocale>
#include <QString>

namespace zavo {

/// Writes exact amounts as a region does. Halves are rounded away from zero.
class NumberFormat
{
public:
    /// The code is "C" for money, "N" for a number or "P" for a fraction in per cent, followed by the decimals.
    explicit NumberFormat(const QString &code = "N2", const QLocale &region = {});

    QString text(const Decimal &amount) const;

private:
    QLocale m_region;
    int m_decimals;
    int m_shift = 0;
    // What surrounds the digits, which stand for %1.
    QString m_positive;
    QString m_negative;
};

/// The regional settings that figures follow: the system's, or the culture's where the system has none (the C locale,
/// which knows no currency).
QLocale regionOr(const QString &culture, const QLocale &system = {});

} // namespace zavo
