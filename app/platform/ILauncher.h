#pragma once

#include <QUrl>

namespace zavo {

/// Hands a link to the browser, the e-mail composer or the dialer.
class ILauncher
{
public:
    virtual ~ILauncher() = default;

    /// False when no application takes the link.
    virtual bool open(const QUrl &link) = 0;
};

} // namespace zavo
