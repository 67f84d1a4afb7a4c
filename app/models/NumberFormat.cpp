#include "app/models/NumberFormat.h"

#include <cmath>

namespace zavo {
namespace {

QString moneyPattern(const QLocale &region, int sign)
{
    // The C locale knows no currency, so it gets the neutral sign.
    if (region.language() == QLocale::C)
        return sign < 0 ? "-¤%1" : "¤%1";
    // The system's own locale would add the decimals that the system prefers.
    const QLocale named(region.language(), region.script(), region.territory());
    return named.toCurrencyString(sign, region.currencySymbol()).replace(named.toString(1), "%1");
}

/// QLocale knows the sign, but not where it goes.
QString percentPattern(const QLocale &region)
{
    static const QList<QLocale::Language> spaced{QLocale::Czech,   QLocale::Danish, QLocale::Finnish,
                                                 QLocale::French,  QLocale::German, QLocale::NorwegianBokmal,
                                                 QLocale::Russian, QLocale::Swedish};
    if (region.language() == QLocale::Turkish)
        return region.percent() + "%1";
    const bool isSpaced = spaced.contains(region.language()) || region.territory() == QLocale::Spain;
    return (isSpaced ? "%1\u00A0" : "%1") + region.percent();
}

/// QLocale only takes a double. So it lays out a number of the same length, and the exact digits are written over it.
QString inRegion(const QLocale &region, QString fixed, int decimals)
{
    const QString digits = fixed.remove(u'.');
    const double standIn = 5 * std::pow(10.0, double(digits.size() - decimals - 1));
    std::u32string text = region.toString(standIn, 'f', decimals).toStdU32String();

    qsizetype next = 0;
    for (char32_t &character : text) {
        if (QChar::isDigit(character))
            character = character - QChar::digitValue(character) + digits[next++].digitValue();
    }
    return QString::fromStdU32String(text);
}

} // namespace

NumberFormat::NumberFormat(const QString &code, const QLocale &region)
    : m_region(region)
    , m_decimals(code.mid(1).toInt())
{
    m_region.setNumberOptions(QLocale::DefaultNumberOptions);
    if (code.startsWith(u'C')) {
        m_positive = moneyPattern(region, 1);
        m_negative = moneyPattern(region, -1);
        return;
    }
    const bool isPercentage = code.startsWith(u'P');
    m_shift = isPercentage ? 2 : 0;
    m_positive = isPercentage ? percentPattern(region) : "%1";
    m_negative = region.negativeSign() + m_positive;
}

QLocale regionOr(const QString &culture, const QLocale &system)
{
    return system.language() == QLocale::C ? QLocale(culture) : system;
}

QString NumberFormat::text(const Decimal &amount) const
{
    const QString fixed = amount.shifted(m_shift).toFixed(m_decimals);
    const bool isNegative = fixed.startsWith(u'-');
    return (isNegative ? m_negative : m_positive).arg(inRegion(m_region, fixed.mid(isNegative ? 1 : 0), m_decimals));
}

} // namespace zavo
