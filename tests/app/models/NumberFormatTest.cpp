/*
 * Checks how exact decimal amounts are written as money, numbers and percentages, with the signs,
 * separators and grouping of a region. A code such as "C2" gives the kind and the decimals, and
 * regionOr picks between the system's region and a culture.
 */
#include "app/models/NumberFormat.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zavo::test {

TEST(NumberFormat, WritesExactAmountsAsTheRegionDoes)
{
    // "_" stands for a space that does not break.
    const struct
    {
        const char *region, *code, *amount, *expected;
    } cases[] = {
        {"en_US", "C0", "1234.5", "$1,235"},
        {"en_US", "C2", "1.005", "$1.01"},
        {"en_US", "C2", "-1234.565", "($1,234.57)"},
        {"en_US", "C0", "-0.4", "$0"},
        {"en_US", "N0", "-2.5", "-3"},
        {"en_US", "N2", "999.995", "1,000.00"},
        {"en_US", "N2", "0.05", "0.05"},
        {"en_US", "N0", "9999999999999999999999999999", "9,999,999,999,999,999,999,999,999,999"},
        {"en_US", "C2", "12345678901234567890123456.78", "$12,345,678,901,234,567,890,123,456.78"},
        {"en_US", "P2", "0.125", "12.50%"},
        {"en_US", "P2", "-0.00005", "-0.01%"},
        {"de_DE", "C2", "-1234.565", "-1.234,57_€"},
        {"de_DE", "P2", "0.125", "12,50_%"},
        {"sv_SE", "C0", "1234567.5", "1_234_568_kr"},
        {"sv_SE", "N2", "-1234.5", "−1_234,50"},
        {"tr_TR", "P2", "-0.125", "-%12,50"},
        {"en_IN", "N0", "12345678", "1,23,45,678"},
        {"C", "C2", "-1234.5", "-¤1,234.50"},
        {"C", "N0", "1234567", "1,234,567"},
    };
    // Halves round away from zero, on the decimal digits themselves: 1.005 gives 1.01, though the
    // nearest double lies just below it. Percentages round after the shift, so -0.00005 is -0.005
    // and becomes -0.01%. An amount that rounds to zero loses its sign, as -0.4 does.
    for (const auto &[region, code, amount, expected] : cases) {
        EXPECT_EQ(NumberFormat(code, QLocale(region)).text(*Decimal::parse(amount)),
                  QString(expected).replace(u'_', QChar::Nbsp))
            << region << ' ' << code << ' ' << amount;
    }
}

TEST(NumberFormat, MoneyWithoutRegionalSettingsTakesTheCulture)
{
    const struct
    {
        const char *system, *culture, *expected;
    } cases[] = {
        {"C", "en-US", "($1,234.50)"},     {"C", "de-DE", "-1.234,50_€"},     {"C", "tr-TR", "(₺1.234,50)"},
        {"de_DE", "en-US", "-1.234,50_€"}, {"en_GB", "sv-SE", "(£1,234.50)"},
    };
    for (const auto &[system, culture, expected] : cases) {
        // The culture counts only where the system's region is "C"; with "de_DE" the amount stays
        // in euros although the culture is "en-US".
        EXPECT_EQ(NumberFormat("C2", regionOr(culture, QLocale(system))).text(*Decimal::parse("-1234.5")),
                  QString(expected).replace(u'_', QChar::Nbsp))
            << system << ' ' << culture;
    }
}

} // namespace zavo::test
