/*
 * Does exact decimal arithmetic on a sign, a 128-bit magnitude in two words and a count of decimal
 * places. Most operations widen their numbers to Wide, bring them to a common scale, compute on
 * 256-bit integers and narrow the result again. Narrowing also strips trailing zeros, which the
 * member-by-member equality relies on. Reading and comparing first try a single machine word and
 * fall back to the wide form.
 */
#include "service/records/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <limits>

namespace zavo {

namespace {

using Integer = boost::multiprecision::int256_t;

constexpr int maxScale = 28;
constexpr int readBits = 96;
constexpr int storedBits = 128;
/// As many as always fit into one word.
constexpr int maxWordDigits = std::numeric_limits<quint64>::digits10;

Integer powerOfTen(int power)
{
    // The power must not be negative, as the cast would turn it into a huge one.
    return pow(Integer(10), unsigned(power));
}

/// Nothing when it does not fit.
std::optional<quint64> timesPowerOfTen(quint64 number, int power)
{
    for (; power > 0; --power) {
        // Tested before multiplying, because unsigned overflow would wrap around silently.
        if (number > std::numeric_limits<quint64>::max() / 10)
            return std::nullopt;
        number *= 10;
    }
    return number;
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// Takes a leading sign off the text. True for a minus.
bool takeSign(std::string_view &text)
{
    // Takes one sign at most: "--5" leaves "-5", which the digit checks then refuse.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

std::optional<qint64> parseExponent(std::string_view text)
{
    const bool negative = takeSign(text);
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    // Capped instead of overflowing. An exponent at the cap is far outside the range, so parse()
    // refuses the number, or makes it zero if the exponent is negative.
    qint64 exponent = 0;
    for (const char digit : text)
        exponent = std::min<qint64>(exponent * 10 + (digit - '0'), std::numeric_limits<int>::max());
    return negative ? -exponent : exponent;
}

} // namespace

/// The number units / 10^scale, with room for intermediate results.
struct Decimal::Wide
{
    Integer units;
    int scale = 0;

    static Wide of(const Decimal &number)
    {
        const Integer magnitude = (Integer(number.m_high) << 64) + number.m_low;
        return {number.m_negative ? -magnitude : magnitude, number.m_scale};
    }

    Integer unitsAt(int places) const
    {
        if (places >= scale)
            return units * powerOfTen(places - scale);
        const Integer divisor = powerOfTen(scale - places);
        // Division cuts towards zero, so half the divisor is added first, with the number's own
        // sign. For -1.25 at one place: -125 - 5 = -130, and divided by 10 that is -13, or -1.3.
        return (units + units.sign() * divisor / 2) / divisor;
    }

    /// With as many places as fit into the bits. Nothing when not even the whole part does.
    std::optional<Decimal> narrowed(int bits) const
    {
        // Each try rounds the original units again, so no digit is rounded twice. The scale must
        // not be negative, or the loop would not run at all.
        for (int places = std::min(scale, maxScale); places >= 0; --places) {
            Integer magnitude = boost::multiprecision::abs(unitsAt(places));
            if ((magnitude >> bits) != 0)
                continue;
            // 1.50 becomes 15 with one place, and 0.00 becomes 0 with none.
            for (; places > 0 && magnitude % 10 == 0; --places)
                magnitude /= 10;

            Decimal number;
            number.m_low = quint64(magnitude & std::numeric_limits<quint64>::max());
            number.m_high = quint64(magnitude >> 64);
            number.m_scale = places;
            // A small negative number can round to zero, which must carry no sign to equal other
            // zeros.
            number.m_negative = units < 0 && magnitude != 0;
            return number;
        }
        // stored() calls value() on this, so there an overflow throws std::bad_optional_access.
        return std::nullopt;
    }

    /// Overflows only past four billion times the largest number that can be read.
    Decimal stored() const { return narrowed(storedBits).value(); }
};

std::optional<Decimal> Decimal::parseWord(std::string_view text, bool negative)
{
    quint64 units = 0;
    int places = 0;
    int digits = 0;
    bool inFraction = false;
    for (const char character : text) {
        // A second point fails the digit test below, so "1.2.3" is not read.
        if (character == '.' && !inFraction) {
            inFraction = true;
        } else if (!isDigit(character) || ++digits > maxWordDigits) {
            // Nineteen digits always fit into 64 bits. Leading zeros count too, so a long run of
            // them also goes to the general reading.
            return std::nullopt;
        } else {
            units = units * 10 + quint64(character - '0');
            places += inFraction;
        }
    }
    if (digits == 0)
        return std::nullopt;
    for (; places > 0 && units % 10 == 0; --places)
        units /= 10;

    Decimal number;
    number.m_low = units;
    number.m_scale = places;
    number.m_negative = negative && units != 0;
    return number;
}

Decimal::Decimal(qint64 whole)
    : Decimal(Wide{whole}.stored())
{
}

// Collects the digits as one integer and tracks the scale separately, so point and exponent only
// move the scale. "1.25e3" gives the units 125 and the scale -3 + 2 = -1, which is 1250.
std::optional<Decimal> Decimal::parse(std::string_view text)
{
    // More than any result has, and few enough for Integer.
    constexpr int keptDigits = 36;

    const bool negative = takeSign(text);
    if (const auto word = parseWord(text, negative))
        return word;

    qint64 scale = 0;
    if (const auto mark = text.find_first_of("eE"); mark != text.npos) {
        const auto exponent = parseExponent(text.substr(mark + 1));
        if (!exponent)
            return std::nullopt;
        scale = -*exponent;
        text = text.substr(0, mark);
    }
    // Refuses texts such as "." or "e5", which have no digit before the exponent.
    if (std::none_of(text.begin(), text.end(), isDigit))
        return std::nullopt;

    Integer units;
    int digits = 0;
    bool inFraction = false;
    for (const char character : text) {
        if (character == '.' && !inFraction) {
            inFraction = true;
        } else if (!isDigit(character)) {
            return std::nullopt;
        } else if (digits < keptDigits) {
            units = units * 10 + (character - '0');
            // Leading zeros do not use up the kept digits, though after the point they still raise
            // the scale.
            digits += units != 0;
            scale += inFraction;
        } else {
            // A dropped digit of the whole part still makes the number ten times larger, so the
            // scale goes down. One after the point changes nothing.
            scale -= !inFraction;
        }
    }

    // With at most 36 digits and a scale above 64, the number is below 10^-28 / 10 and rounds to
    // zero. The limit also keeps the powers of ten within Integer.
    if (units == 0 || scale > maxScale + keptDigits)
        return Decimal();
    // The units are at least 1 here, so the number is 10^29 or more, beyond the 96 bits.
    if (scale < -maxScale)
        return std::nullopt;
    // narrowed() needs a scale of zero or more, so a negative one is first multiplied out.
    const Wide number{negative ? -units : units, int(scale)};
    return (scale < 0 ? Wide{number.unitsAt(0)} : number).narrowed(readBits);
}

int Decimal::sign() const
{
    return m_negative ? -1 : int(m_low != 0 || m_high != 0);
}

Decimal Decimal::abs() const
{
    return m_negative ? -*this : *this;
}

Decimal Decimal::rounded(int places) const
{
    return places >= m_scale ? *this : Wide{Wide::of(*this).unitsAt(places), places}.stored();
}

Decimal Decimal::shifted(int power) const
{
    // Enough places are taken that the new scale cannot be negative. 12.5 shifted by 2 becomes
    // 1250 units with scale 0; shifted by -2 it becomes 125 units with scale 3, or 0.125.
    const int places = std::max(m_scale, power);
    return Wide{Wide::of(*this).unitsAt(places), places - power}.stored();
}

QString Decimal::toString() const
{
    return toFixed(m_scale);
}

QString Decimal::toFixed(int places) const
{
    const Integer units = Wide::of(*this).unitsAt(places);
    // Zeros on the left leave a digit before the point: 0.05 at two places goes from "5" to "005"
    // to "0.05".
    QString text = QString::fromStdString(boost::multiprecision::abs(units).str()).rightJustified(places + 1, u'0');
    if (places > 0)
        text.insert(text.size() - places, u'.');
    return units < 0 ? u'-' + text : text;
}

double Decimal::toDouble() const
{
    // Going through the text leaves a single rounding, that of the conversion to double.
    return toString().toDouble();
}

Decimal Decimal::operator-() const
{
    Decimal negated = *this;
    // Zero stays without a sign.
    negated.m_negative = sign() > 0;
    return negated;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    // 1.5 + 0.25 is added as 150 + 25 at two places.
    const int places = std::max(m_scale, other.m_scale);
    return Wide{Wide::of(*this).unitsAt(places) + Wide::of(other).unitsAt(places), places}.stored();
}

std::strong_ordering Decimal::operator<=>(const Decimal &other) const
{
    // From here on the signs are equal, so the fast way needs to compare magnitudes only.
    if (sign() != other.sign())
        return sign() <=> other.sign();

    // A grid compares all its amounts before it is drawn, and nearly all of them are small enough for one word.
    const int places = std::max(m_scale, other.m_scale);
    const auto mine = m_high == 0 ? timesPowerOfTen(m_low, places - m_scale) : std::nullopt;
    const auto theirs = other.m_high == 0 ? timesPowerOfTen(other.m_low, places - other.m_scale) : std::nullopt;
    // Between negative numbers the larger magnitude is the smaller number, so the sides are
    // swapped.
    if (mine && theirs)
        return m_negative ? *theirs <=> *mine : *mine <=> *theirs;
    return Wide::of(*this).unitsAt(places).compare(Wide::of(other).unitsAt(places)) <=> 0;
}

} // namespace zavo
