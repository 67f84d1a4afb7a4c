#pragma once

#include <QString>

namespace zavo {

/// A user's display options, as kept on this device.
struct UserOPTIONS
{
    int Id = 0;
    QString Name;    ///< The user name as typed at the login.
    QString Option0; ///< Money format.
    QString Option1; ///< Units format.
    QString Option2; ///< How product names are shown.
    QString Option3; ///< View.
    QString Option4; ///< Language, as the settings tab names it.
    QString Option5; ///< Months of the activity grid.
    QString Option6; ///< Index of the grid's value picker.
    QString Option7; ///< Index of the grouping picker.
    QString Option8; ///< Index of the graph's value picker.
    QString Option9; ///< How customer names are shown.

    bool operator==(const UserOPTIONS &) const = default;
};

} // namespace zavo
