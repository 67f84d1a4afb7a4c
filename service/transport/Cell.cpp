/*
 * Turns one value of a reply table into the type its reader asks for, or throws. The whole-number
 * and character conversions start from text(), while a JSON number reaches Decimal from its own
 * digits. toInt() narrows what toInt64() gives, and failures end in refuse(), which does not
 * return. A cell holds only views, so the reply's text and the column's name must outlive it.
 */
#include "service/transport/Cell.h"

#include "service/Resources/Lang.h"
#include "service/transport/DateText.h"
#include "service/transport/Failure.h"

#include <QLocale>

#include <utility>

namespace zavo {

namespace {

/// A number that came as text is in the regional format or, failing that, in JSON's.
std::optional<Decimal> parseRegional(QString text)
{
    const QLocale locale;
    bool regional = false;
    // Only tests the format: the digits go on as text, so that none is lost to a double. Group
    // separators must go first: German "1.234,50" becomes "1234,50", then "1234.50"; the other
    // order would remove the new point as well.
    locale.toDouble(text, &regional);
    if (regional)
        text.remove(locale.groupSeparator()).replace(locale.decimalPoint(), ".").replace(locale.negativeSign(), "-");
    return Decimal::parse(text.toStdString());
}

// Steps back by one where a half was rounded away from zero to an odd number: 2.5 gives 3 and then
// 2, -2.5 gives -3 and then -2, while 3.5 stays at 4.
Decimal roundHalfToEven(const Decimal &number)
{
    const Decimal away = number.rounded(0);
    const bool isHalf = (away + -number).abs() == Decimal(5).shifted(-1);
    const bool isOdd = away.toString().back().digitValue() % 2 != 0;
    return isHalf && isOdd ? away + Decimal(-number.sign()) : away;
}

} // namespace

QString Cell::text() const
{
    switch (m_kind) {
    case Kind::Null:
        return "";
    case Kind::False:
        return "False";
    case Kind::True:
        return "True";
    case Kind::Nested:
        refuse(Lang::ValueNotText());
    case Kind::Number:
        if (m_content.find_first_of(".eE") != m_content.npos) {
            if (const auto number = Decimal::parse(m_content))
                return number->toString();
        }
        break;
    case Kind::String:
        // Escaped as \u0000, it would end the text wherever it is shown.
        if (m_content.find('\0') != m_content.npos)
            return QString::fromUtf8(m_content.data(), qsizetype(m_content.size()))
                .replace(QChar(0), QChar::ReplacementCharacter);
        break;
    }
    return QString::fromUtf8(m_content.data(), qsizetype(m_content.size()));
}

int Cell::toInt() const
{
    const qint64 number = toInt64();
    // Checked before the cast, which would wrap 2147483648 to a negative number.
    if (!std::in_range<int>(number))
        refuse(Lang::ValueNotInt32());
    return int(number);
}

qint64 Cell::toInt64() const
{
    // Flags such as "Isadmin" may come as booleans.
    if (m_kind == Kind::False || m_kind == Kind::True)
        return m_kind == Kind::True;

    bool converted = false;
    qint64 number = text().toLongLong(&converted);
    // Only a JSON number is rounded; a string "2.5" is refused. The result may still not fit 64
    // bits, hence the second check.
    if (!converted && m_kind == Kind::Number)
        number = roundHalfToEven(toDecimal()).toString().toLongLong(&converted);
    if (!converted)
        refuse(Lang::ValueNotWhole());
    return number;
}

Decimal Cell::toDecimal() const
{
    const auto number = m_kind == Kind::Number ? Decimal::parse(m_content) : parseRegional(text().trimmed());
    if (!number)
        refuse(Lang::ValueNotDecimal());
    return *number;
}

QDateTime Cell::toDateTime() const
{
    QDateTime moment = m_kind == Kind::String ? parseDateTime(text()) : QDateTime();
    if (!moment.isValid())
        refuse(Lang::ValueNotDate());
    return moment;
}

QChar Cell::toChar() const
{
    const QString content = text();
    // One UTF-16 unit, so an emoji that takes a surrogate pair is refused, as is a null.
    if (content.size() != 1)
        refuse(Lang::ValueNotCharacter());
    return content.front();
}

void Cell::refuse(const QString &message) const
{
    throw Error(message.arg(QString::fromStdString(std::string(m_column))));
}

} // namespace zavo
