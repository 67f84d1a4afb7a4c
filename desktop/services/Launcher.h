#pragma once

#include "app/platform/ILauncher.h"

namespace zavo {

/// The desktop's URL handlers.
class Launcher : public ILauncher
{
public:
    QCoro::Task<bool> open(QUrl link) override;
};

} // namespace zavo
