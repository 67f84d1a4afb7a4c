#pragma once

#include <QGuiApplication>

namespace zavo::test {

/// Times each event that the UI thread's loop delivers; one sent from inside another counts as part of it.
class TimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject *receiver, QEvent *event) override;
    /// The longest since the last call, in milliseconds.
    static double takeLongest();

private:
    static inline int s_depth = 0;
    static inline qint64 s_longest = 0;
};

} // namespace zavo::test
