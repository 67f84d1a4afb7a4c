#pragma once

#include "app/shell/Side.h"

#include <QString>

namespace zavo {

/// The customer or product that an analysis page and its tabs are about.
struct Subject
{
    Side side = Side::Customer;
    QString id;
    QString name;
    bool isProspect = false;
};

} // namespace zavo
