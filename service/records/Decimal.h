#pragma once

#include <QString>

#include <compare>
#include <optional>
#include <string_view>

namespace zavo {

/// An exact base-10 number of up to 28 decimal places, for money and quantities.
class Decimal
{
public:
    Decimal() = default;
    explicit Decimal(qint64 whole);

    /// Reads "-12.5" or "1.25e3". Digits beyond the precision are rounded off; a number whose whole part needs more
    /// than 96 bits is refused.
    static std::optional<Decimal> parse(std::string_view text);

    /// -1, 0 or 1.
    int sign() const;
    Decimal abs() const;
    /// Halves go away from zero.
    Decimal rounded(int places) const;
    /// Times ten to the given power, which lies between -9 and 9.
    Decimal shifted(int power) const;

    /// "-1234.5": no groups, no exponent, no trailing zeros.
    QString toString() const;
    /// "-1234.50": rounded, with exactly that many places. What rounds to zero has no sign.
    QString toFixed(int places) const;
    double toDouble() const;

    Decimal operator-() const;
    Decimal operator+(const Decimal &other) const;
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    std::strong_ordering operator<=>(const Decimal &other) const;
    bool operator==(const Decimal &) const = default;

private:
    /// Amounts nearly all are plain digits, few enough for one word, which reads them many times faster than Integer.
    /// Nothing for any other text, which the general reading then accepts or refuses.
    static std::optional<Decimal> parseWord(std::string_view text, bool negative);

    struct Wide;

    // Kept without trailing zeros, so equal numbers have equal members. The 32 spare bits give sums room to grow.
    quint64 m_low = 0;
    quint64 m_high = 0;
    int m_scale = 0;
    bool m_negative = false;
};

} // namespace zavo
