#pragma once

#include <QGuiApplication>

class QWindow;

namespace zavo::test {

/// Times each event that the UI thread's loop delivers; one sent from inside another counts as part of it.
class TimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject *receiver, QEvent *event) override;
    /// The longest since the last call, in milliseconds.
    static double takeLongest();
    /// Events for this window and its items are not timed, as for a reference that draws late.
    static void ignore(const QWindow *window) { s_ignored = window; }

private:
    static inline const QWindow *s_ignored = nullptr;
    static inline int s_depth = 0;
    static inline qint64 s_longest = 0;
};

} // namespace zavo::test
