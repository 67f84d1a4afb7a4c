/*
 * Lays out a grid of 42 days around a cursor date and turns taps and keys into dates. Cells and
 * weekday names are counted from firstDay(), which depends on the cursor's month and the locale.
 * Cursor changes go through moveTo(), whose signal makes QML read the grid again.
 */
#include "app/shell/CalendarPopup.h"

#include <QLocale>

namespace zavo {

CalendarPopup::CalendarPopup(QString title, QDate date)
    : PopupPage("CalendarPopup")
    , m_title(std::move(title))
    , m_cursor(date)
{
}

void CalendarPopup::pick(int cell)
{
    // A second tap on a popup that has closed must not replace the first choice.
    if (!isClosed())
        m_picked = firstDay().addDays(cell);
    close();
}

bool CalendarPopup::move(int key, int modifiers)
{
    // addMonths() clips the day: one month on from 31 January is the last day of February.
    const int page = (modifiers & Qt::ShiftModifier) ? 12 : 1;
    const std::pair<Qt::Key, QDate> targets[] = {
        {Qt::Key_Left, m_cursor.addDays(-1)},
        {Qt::Key_Right, m_cursor.addDays(1)},
        {Qt::Key_Up, m_cursor.addDays(-daysInWeek)},
        {Qt::Key_Down, m_cursor.addDays(daysInWeek)},
        {Qt::Key_PageUp, m_cursor.addMonths(-page)},
        {Qt::Key_PageDown, m_cursor.addMonths(page)},
        {Qt::Key_Home, m_cursor.addDays(1 - m_cursor.day())},
        {Qt::Key_End, m_cursor.addDays(m_cursor.daysInMonth() - m_cursor.day())},
    };
    for (const auto &[known, target] : targets) {
        if (known == key) {
            moveTo(target);
            return true;
        }
    }
    return false;
}

QStringList CalendarPopup::weekdays() const
{
    QStringList names;
    for (int column = 0; column < daysInWeek; ++column)
        names.append(QLocale().standaloneDayName(firstDay().addDays(column).dayOfWeek(), QLocale::ShortFormat));
    return names;
}

QString CalendarPopup::month() const
{
    return QLocale().standaloneMonthName(m_cursor.month()) + ' ' + QString::number(m_cursor.year());
}

QVariantList CalendarPopup::days() const
{
    QVariantList days;
    for (int cell = 0; cell < cellCount(); ++cell) {
        const QDate day = firstDay().addDays(cell);
        days.append(QVariantMap{{"number", day.day()},
                                {"name", QLocale().toString(day)},
                                {"inMonth", day.month() == m_cursor.month()},
                                {"isToday", day == QDate::currentDate()}});
    }
    return days;
}

QDate CalendarPopup::firstDay() const
{
    const QDate first(m_cursor.year(), m_cursor.month(), 1);
    // Adding a week keeps the remainder from going negative. If the 1st is a Wednesday (3) and
    // weeks start on Sunday (7), (3 - 7 + 7) % 7 goes 3 days back.
    return first.addDays(-((first.dayOfWeek() - QLocale().firstDayOfWeek() + daysInWeek) % daysInWeek));
}

void CalendarPopup::moveTo(QDate date)
{
    m_cursor = date;
    emit cursorMoved();
}

} // namespace zavo
