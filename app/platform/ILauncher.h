#pragma once

#include <QCoroTask>
#include <QUrl>

namespace zavo {

/// Hands a link to the browser, the e-mail composer or the dialer.
class ILauncher
{
public:
    virtual ~ILauncher() = default;

    /// False when no application takes the link.
    virtual QCoro::Task<bool> open(QUrl link) = 0;
};

} // namespace zavo
