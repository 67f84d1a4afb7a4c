/*
 * Holds a reminder together with the numbers for its status and for filtering lists. The text
 * methods derive from the stored fields at each call, so a changed field needs no refresh.
 */
#pragma once

#include <QDateTime>
#include <QString>

namespace zavo {

namespace ReminderStatus {
inline constexpr int NotStarted = 0;
inline constexpr int Started = 1;
inline constexpr int Completed = 2;
} // namespace ReminderStatus

namespace ReminderListFilter {
// A separate set from ReminderStatus: Default and Completed are both 2 but are not
// interchangeable.
inline constexpr int Current = 100;
inline constexpr int Default = 2;
} // namespace ReminderListFilter

struct Reminder
{
    int Reminderid = 0;
    QString Rem_Cid;
    QString Rem_CName;
    QString Rem_Contact;
    QString Rem_Title;
    QString Rem_Location;
    QString Rem_Details;
    QDateTime Rem_DateStart;
    QDateTime Rem_DateDue;
    QString Rem_BGColor;
    // Starts as ReminderStatus::NotStarted.
    int Rem_Status = 0;

    QString Rem_CustText() const;
    QString StartDateString() const;
    QString EndDateString() const;
    QString CustomerName() const;
    QString ToString() const;
};

} // namespace zavo
