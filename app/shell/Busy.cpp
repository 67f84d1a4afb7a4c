/*
 * Counts the holders and signals only on the steps between none and one, so overlapping holds stay
 * quiet.
 */
#include "app/shell/Busy.h"

namespace zavo {

Busy::Hold Busy::hold()
{
    if (++m_holders == 1)
        emit activeChanged();
    return {this, &Busy::release};
}

Busy::Hold Busy::tryHold()
{
    return isActive() ? Hold(nullptr, &Busy::release) : hold();
}

void Busy::release(Busy *busy)
{
    if (--busy->m_holders == 0)
        emit busy->activeChanged();
}

} // namespace zavo
