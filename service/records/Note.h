#pragma once

#include <QString>

namespace zavo {

namespace NoteKind {
inline constexpr int Strength = 0;
inline constexpr int Weakness = 1;
inline constexpr int Opportunity = 2;
inline constexpr int Threat = 3;
inline constexpr int Note = 4;
} // namespace NoteKind

/// A note on a customer or product.
struct ZAVONote
{
    int NoteID = 0;
    QString CustID;
    QString Yid;
    QString PeriodID;
    QString CVNote; ///< The note's text.
    QString DateMod;
    QString Colorid;
    int sortid = 0;   ///< A NoteKind value.
    QString descript; ///< The author's user name.
};

} // namespace zavo
