#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace zavo::test {

bool eventually(const std::function<bool()> &condition)
{
    // Generous: it only bounds a failing test, on a machine that may be busy.
    const QDeadlineTimer deadline(30s);

    // Events wake the loop at once. The timer is for conditions that change without one.
    QTimer tick;
    tick.start(10ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace zavo::test
