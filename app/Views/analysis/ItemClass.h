#pragma once

#include "service/records/Analysis.h"

#include <QColor>
#include <QString>

namespace zavo {

namespace OpptypeCode {
inline constexpr qint64 Note = 900;
inline constexpr qint64 NotesHeader = 901;
inline constexpr qint64 FirstGroupHeader = 951;
inline constexpr qint64 LastGroupHeader = 960;
inline constexpr qint64 NeverShown = 115;
} // namespace OpptypeCode

/// What a product's member and never-shown codes add to a customer's.
inline constexpr qint64 ProductCodeOffset = 200;

bool isGroupHeader(const ZAVOStrings &item);

/// What follows from an item being a strength, a weakness, an opportunity, a threat or a note.
struct ItemClass
{
    static ItemClass of(const ZAVOStrings &item);

    int noteKind = 0;
    QString kindText;
    QColor colour = "gray";
    bool wantsBlackText = false;
};

/// The background that a sort order stands for; invalid for most.
QColor SortOrderColour(qint64 sortOrder);

} // namespace zavo
