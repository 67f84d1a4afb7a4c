#pragma once

#include "app/Views/analysis/Subject.h"
#include "service/records/Analysis.h"
#include "service/records/QuickContact.h"

#include <QList>

namespace zavo {

/// The values of ActionItem::ActionType.
namespace ActionKind {
inline constexpr int EmailContact = 2;
inline constexpr int CallContact = 3;
inline constexpr int BlankEmail = 4;
inline constexpr int HideItem = 5;
inline constexpr int Notification = 6;
inline constexpr int AddNote = 7;
inline constexpr int OpenRelated = 8;
inline constexpr int Home = 9;
} // namespace ActionKind

/// What the actions list offers for an item, in order.
QList<ActionItem> actionsFor(const Subject &subject, const ZAVOStrings &item, const QList<QuickContact> &contacts);

} // namespace zavo
