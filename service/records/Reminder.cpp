#include "service/records/Reminder.h"

#include "service/Resources/Lang.h"

#include <QLocale>
#include <QRegularExpression>

namespace zavo {

namespace {

QString shown(const QDateTime &moment)
{
    if (!moment.isValid())
        return "";
    const QDateTime local = moment.toLocalTime();
    return QLocale().toString(local.date(), u"d MMM yyyy") + ", "
           + QLocale(Lang::uiCulture()).toString(local.time(), QLocale::ShortFormat);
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
    static const QRegularExpression whiteSpace(R"(\s+)", QRegularExpression::UseUnicodePropertiesOption);
    return Rem_CName.isEmpty() ? "Not set" : QString(Rem_CName).replace(whiteSpace, " ");
}

QString Reminder::ToString() const
{
    return Rem_Title + " Due: " + QLocale().toString(Rem_DateDue, QLocale::ShortFormat);
}

} // namespace zavo
