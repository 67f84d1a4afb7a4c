#include "tests/support/app/EventClock.h"

#include <QElapsedTimer>
#include <QThread>

#include <utility>

namespace zavo::test {

bool TimedApplication::notify(QObject *receiver, QEvent *event)
{
    if (QThread::currentThread() != thread() || s_depth > 0)
        return QGuiApplication::notify(receiver, event);

    QElapsedTimer timer;
    timer.start();
    ++s_depth;
    const bool handled = QGuiApplication::notify(receiver, event);
    --s_depth;
    s_longest = std::max(s_longest, timer.nsecsElapsed());
    return handled;
}

double TimedApplication::takeLongest()
{
    return double(std::exchange(s_longest, 0)) / 1e6;
}

} // namespace zavo::test
