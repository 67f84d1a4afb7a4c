/*
 * Times and weighs work for the benchmarks and reports it against a baseline. Failed checks end in
 * an exception from require(), so a benchmark stops instead of reporting a wrong figure.
 */
#include "bench/Measure.h"

#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace zavo::bench {
namespace {

// Takes a copy because it sorts. The list must not be empty; for an even count the upper middle is
// taken, so 4, 1, 3, 2 gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Work and baseline alternate, so that a slow spell of the machine tends to hit both. At least one
// round is needed for the medians.
double compare(const QString &what, const QString &unit, int rounds, const Trial &work, const Trial &baseline)
{
    std::vector<double> works;
    std::vector<double> baselines;
    for (int round = 0; round < rounds; ++round) {
        works.push_back(work());
        baselines.push_back(baseline());
    }
    return report(what, unit, median(works), median(baselines));
}

// Returns the ratio: 30 against 20 gives 1.5, so lower means less work.
double report(const QString &what, const QString &unit, double work, double baseline)
{
    std::fprintf(stderr, "  %s: %.2f against %.2f %s\n", qPrintable(what), work, baseline, qPrintable(unit));
    return work / baseline;
}

double millisecondsOf(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Reads Linux's process status. The field goes into the pattern as it is; a line with 20480 kB
// gives 20.
double megabytesOf(qint64 process, const QString &field)
{
    QFile status(QString("/proc/%1/status").arg(process));
    require(status.open(QIODevice::ReadOnly), "The process has gone.");
    const auto line = QRegularExpression(field + R"(:\s*(\d+) kB)").match(QString::fromUtf8(status.readAll()));
    require(line.hasMatch(), "The process's status does not tell its memory.");
    return line.captured(1).toDouble() / 1024;
}

void require(bool holds, const char *complaint)
{
    if (!holds)
        throw std::runtime_error(complaint);
}

void waitUntil(const std::function<bool()> &condition, const char *complaint)
{
    require(test::eventually(condition), complaint);
}

} // namespace zavo::bench
