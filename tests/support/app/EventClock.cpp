/*
 * Measures how long the GUI thread's outermost events take and keeps the longest until it is asked
 * for.
 */
#include "tests/support/app/EventClock.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QWindow>

#include <utility>

namespace zavo::test {

bool TimedApplication::notify(QObject *receiver, QEvent *event)
{
    // The thread is checked first, so other threads leave the plain static counters alone.
    if (QThread::currentThread() != thread() || s_depth > 0)
        return QGuiApplication::notify(receiver, event);
    if (s_ignored) {
        const auto *item = qobject_cast<const QQuickItem *>(receiver);
        if (receiver == s_ignored || (item && item->window() == s_ignored))
            return QGuiApplication::notify(receiver, event);
    }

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
    // Reading also resets: 2,500,000 ns comes back as 2.5, and the next search starts from 0.
    return double(std::exchange(s_longest, 0)) / 1e6;
}

} // namespace zavo::test
