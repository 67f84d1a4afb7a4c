#pragma once

#include <QString>

namespace zavo {

struct LoginUser
{
    int Id = 0; ///< 1 for the remembered login.
    QString Name;
    QString Password; ///< Kept in the credential store only, never in the database.

    bool operator==(const LoginUser &) const = default;
};

} // namespace zavo
