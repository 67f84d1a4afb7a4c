/*
 * Words a reminder's dates and customer for display. Two date forms are in use: shown() serves the
 * start and due texts, defaultForm() the one-line summary. All texts are worked out anew at each
 * call, so they follow the current locale settings.
 */
#include "service/records/Reminder.h"

#include "service/Resources/Lang.h"

#include <QLocale>
#include <QRegularExpression>

namespace zavo {

namespace {

// The date follows the default locale but the time follows the interface culture, so the two
// halves can differ in style.
QString shown(const QDateTime &moment)
{
    if (!moment.isValid())
        return "";
    const QDateTime local = moment.toLocalTime();
    return QLocale().toString(local.date(), u"d MMM yyyy") + ", "
           + QLocale(Lang::uiCulture()).toString(local.time(), QLocale::ShortFormat);
}

/// The culture's short date and its time with seconds, the form a date and time take when nothing else is asked.
QString defaultForm(const QDateTime &moment)
{
    // Qt's long time format ends in a time zone, written as a run of t; "HH:mm:ss t" becomes
    // "HH:mm:ss".
    static const QRegularExpression zone(R"(\s*\bt+\b)");
    const QLocale locale;
    const QString time = locale.timeFormat(QLocale::LongFormat).remove(zone);
    return locale.toString(moment, locale.dateFormat(QLocale::ShortFormat) + ' ' + time);
}

} // namespace

QString Reminder::Rem_CustText() const
{
    return Lang::Customer() + ":";
}

QString Reminder::StartDateString() const
{
    return shown(Rem_DateStart);
}

QString Reminder::EndDateString() const
{
    return shown(Rem_DateDue);
}

QString Reminder::CustomerName() const
{
    // The Unicode option lets \s match no-break spaces as well. A run of white space, line breaks
    // included, becomes one space.
    static const QRegularExpression whiteSpace(R"(\s+)", QRegularExpression::UseUnicodePropertiesOption);
    return Rem_CName.isEmpty() ? "Not set" : QString(Rem_CName).replace(whiteSpace, " ");
}

QString Reminder::ToString() const
{
    return Rem_Title + " Due: " + defaultForm(Rem_DateDue);
}

} // namespace zavo
