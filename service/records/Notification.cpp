/*
 * Turns a notification's raw fields into the short texts and colours a list row shows. The methods
 * change nothing in the record, and an unfamiliar source type or a missing date gives a fallback,
 * not an error. toJson calls them too, so their results also travel in request bodies.
 */
#include "service/records/Notification.h"

#include <QLocale>

#include <cmath>

namespace zavo {

namespace {

// Keeps two characters and, from an address, the @ with two more: "anna@mail" gives "AN@MA". An @
// within the first two characters is not added twice.
QString abbreviate(const QString &party)
{
    if (party.size() < 2)
        return "-";
    const qsizetype at = party.indexOf(u'@');
    return QLocale().toUpper(party.left(2) + (at >= 2 ? party.mid(at, 3) : QString()));
}

} // namespace

QString NTF::SourceColour() const
{
    switch (SourceTypeID) {
    case 1:
        return "DarkBlue";
    case 2:
        return "DarkMagenta";
    case 3:
        return "DarkOliveGreen";
    default:
        return "Black";
    }
}

QString NTF::ReadColour() const
{
    // Read wins when both bits are set: 8 | 16 = 24 gives White.
    const bool unread = (StatusID & NotificationStatus::Unread) && !(StatusID & NotificationStatus::Read);
    return unread ? "LightGreen" : "White";
}

QString NTF::DateToShow(const QDateTime &now) const
{
    constexpr int day = 24;
    constexpr int week = 7 * day;
    // 52 weeks are 364 days, so the year appears a little before the anniversary.
    constexpr int year = 52 * week;

    if (!Created.isValid())
        return "";
    // nearbyint takes halves to the even neighbour.
    const double hours = std::nearbyint(double(Created.msecsTo(now)) / 3'600'000);
    // Half an hour rounds to 0, so it still counts as "Today", as does a date in the future. 90
    // minutes round to 2 and show the time.
    if (hours <= 0)
        return "Today";
    const char *format = hours < day ? "HH:mm" : hours < week ? "dddd HH:mm" : hours < year ? "dd MMM" : "dd MMM yyyy";
    return QLocale().toString(Created.toLocalTime(), QString::fromLatin1(format));
}

QString NTF::SendAbbrev() const
{
    return abbreviate(Sender);
}

QString NTF::RecipientAbbrev() const
{
    return abbreviate(Recipient);
}

} // namespace zavo
