/*
 * Pins down the decimal type: which texts it reads and how it prints, rounds, adds, shifts and
 * orders them. Expected values are mostly written as text, so that no double blurs a digit.
 */
#include "service/records/Decimal.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zavo::test {

namespace {

// For texts that are known to parse; refused ones are tested on parse() itself.
Decimal number(std::string_view text)
{
    return Decimal::parse(text).value();
}

TEST(Decimal, KeepsEveryDigitThatFits)
{
    // The largest number is 2^96 - 1 and the finest step is 28 places. Further places are rounded,
    // so the long 0.666… ends in 7. Only the final value has to fit: 10^39 with e-38 is a plain
    // 10. Zero loses its sign.
    const std::pair<const char *, const char *> cases[] = {
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-0.0000000000000000000000000001", "-0.0000000000000000000000000001"},
        {"0.66666666666666666666666666666666666666666666", "0.6666666666666666666666666667"},
        {"1000000000000000000000000000000000000000e-38", "10"},
        {"+012.500", "12.5"},
        {"-1234567890.123456789", "-1234567890.123456789"},
        {"99999999999999999999.5", "99999999999999999999.5"},
        {"-0.0", "0"},
        {"1.25E+3", "1250"},
        {"1e-99999999999999999999", "0"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(number(text).toString(), expected);
    // 2^96 is one too large and is refused, not rounded. A huge positive exponent is refused as
    // well, while a huge negative one gave 0 above.
    for (const char *text : {"", ".", "-", "1e", "1.2.3", "1,5", "79228162514264337593543950336", "1e99999999999"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(Decimal, RoundsHalvesAwayFromZero)
{
    // As a double, 1.005 lies just below the half and would round to 1.00.
    const std::tuple<const char *, int, const char *> cases[] = {
        {"2.5", 0, "3"}, {"-1.005", 2, "-1.01"}, {"999.995", 2, "1000.00"}, {"-0.004", 2, "0.00"}, {"7", 2, "7.00"}};
    for (const auto &[text, places, expected] : cases) {
        EXPECT_EQ(number(text).toFixed(places), expected);
        EXPECT_EQ(number(text).rounded(places), number(expected)) << text;
    }
}

TEST(Decimal, CalculatesExactly)
{
    EXPECT_EQ(number("0.1") + number("0.2"), number("0.3"));
    EXPECT_EQ(number("-0.5") + number("0.5"), -Decimal());
    const Decimal largest = number("79228162514264337593543950335");
    // A sum may exceed the largest number that parse() accepts.
    EXPECT_EQ((largest + largest).toString(), "158456325028528675187087900670");
    EXPECT_EQ(number("0.125").shifted(2), number("12.5"));
    EXPECT_EQ(Decimal(-3).shifted(2).abs(), Decimal(300));
    EXPECT_EQ(number("-1.5").toDouble(), -1.5);
}

TEST(Decimal, OrdersNumbersOfAnySizeAndScale)
{
    // Bringing 1844674407370955162 to the one decimal place of 0.5 multiplies it by ten, which
    // passes 2^64 by 4. In 64 bits that would leave 4 against 5 and reverse the order.
    const std::vector<Decimal> rising{number("-18446744073709551616"),
                                      number("-10"),
                                      number("-9.99"),
                                      number("0"),
                                      number("1e-28"),
                                      number("0.5"),
                                      number("2"),
                                      number("1844674407370955162"),
                                      number("18446744073709551615"),
                                      number("18446744073709551616")};
    for (std::size_t left = 0; left < rising.size(); ++left) {
        for (std::size_t right = 0; right < rising.size(); ++right)
            EXPECT_TRUE((rising[left] <=> rising[right]) == (left <=> right)) << left << " and " << right;
    }
}

} // namespace

} // namespace zavo::test
