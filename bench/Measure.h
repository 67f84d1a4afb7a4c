#pragma once

#include <QString>

#include <functional>

namespace zavo::bench {

/// Does something once, and gives what it cost.
using Trial = std::function<double()>;

/// Takes turns between the two, so that a busy machine weighs on both, and gives the ratio of their medians.
double compare(const QString &what, const QString &unit, int rounds, const Trial &work, const Trial &baseline);
/// Tells both values on standard error, and gives their ratio.
double report(const QString &what, const QString &unit, double work, double baseline);

double millisecondsOf(const std::function<void()> &action);
/// A line of the process's status, such as "VmHWM".
double megabytesOf(qint64 process, const QString &field);

/// A figure of work that went wrong would mean nothing, so these throw.
void require(bool holds, const char *complaint);
void waitUntil(const std::function<bool()> &condition, const char *complaint);

} // namespace zavo::bench
