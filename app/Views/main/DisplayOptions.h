#pragma once

#include "app/shell/PagePart.h"
#include "service/records/UserOPTIONS.h"

namespace zavo {

/// Keeps the session's CurrentOptions in step with the user's row in the store.
class DisplayOptions : public zavo::PagePart
{
    Q_OBJECT

public:
    using Slot = QString UserOPTIONS::*;

    explicit DisplayOptions(PagePart &owner)
        : PagePart(owner)
    {
    }

    /// When the store fails, it tells the user, and the defaults stand in.
    QCoro::Task<> load();
    /// Ends as soon as load() has put options into the session.
    QCoro::Task<> loaded();

    // These two throw when the store fails, and then change nothing.

    QCoro::Task<> store(Slot slot, QString value);
    QCoro::Task<> reset();

signals:
    void loadEnded();

private:
    void adopt(UserOPTIONS options);
    QCoro::Task<> save(UserOPTIONS options);

    bool m_isLoaded = false;
};

} // namespace zavo
