#pragma once

#include "app/shell/PopupPage.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zavo {

/// Six weeks around one month, to pick a day from. The month shown is the one that the cursor is in.
class CalendarPopup : public zavo::PopupPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CalendarPopupModel)
    QML_UNCREATABLE("Made by Dialogs")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QStringList weekdays READ weekdays CONSTANT)
    Q_PROPERTY(int cellCount READ cellCount CONSTANT)
    Q_PROPERTY(QString month READ month NOTIFY cursorMoved)
    Q_PROPERTY(QVariantList days READ days NOTIFY cursorMoved)
    Q_PROPERTY(int cursorCell READ cursorCell NOTIFY cursorMoved)

public:
    CalendarPopup(QString title, QDate date);

    std::optional<QDate> picked() const { return m_picked; }

    Q_INVOKABLE void pick(int cell);
    Q_INVOKABLE void turn(int months) { moveTo(m_cursor.addMonths(months)); }
    /// Arrows move by day and week, Page Up and Down by month (with Shift by year), Home and End to the month's ends.
    /// False for any other key.
    Q_INVOKABLE bool move(int key, int modifiers);

signals:
    void cursorMoved();

private:
    static constexpr int daysInWeek = 7;

    static int cellCount() { return 6 * daysInWeek; }
    QStringList weekdays() const;
    QString month() const;
    QVariantList days() const;
    int cursorCell() const { return int(firstDay().daysTo(m_cursor)); }

    QDate firstDay() const;
    void moveTo(QDate date);

    QString m_title;
    QDate m_cursor;
    std::optional<QDate> m_picked;
};

} // namespace zavo
