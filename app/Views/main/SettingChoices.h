#pragma once

#include "app/Views/main/DisplayOptions.h"
#include "app/Views/main/SettingRow.h"

#include <QStringList>

namespace zavo {

/// A row of the settings tab whose value is picked from a list.
struct SettingChoice
{
    enum class Kind { Display, Language, CustomerFilter };

    SettingRow::Look look;
    DisplayOptions::Slot slot = nullptr;
    QStringList items;
    Kind kind = Kind::Display;
};

/// From top to bottom, with their captions in the UI culture.
QList<SettingChoice> settingChoices();

/// The culture code for an item of the language row.
QString cultureOf(const QString &language);
/// What a culture's language is called in the UI culture.
QString languageOf(const QString &culture);

/// What the user sees of a filter text such as "C1:North".
QString filterDescription(const QString &filter);

} // namespace zavo
