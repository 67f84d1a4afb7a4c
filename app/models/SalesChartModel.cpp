/*
 * Turns months of sales into parallel lists, one entry a month in each, and derives the value axis
 * from them: setMonths() refills the lists, fitAxis() then reads the amounts back for the range
 * and tick labels, and one signal at the end announces it all.
 */
#include "app/models/SalesChartModel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zavo {

/// The smallest of 1, 2, 5, 10, 20, 50 and so on that is no less.
static double roundStep(double least)
{
    for (double power = 1;; power *= 10) {
        for (const double factor : {1, 2, 5}) {
            if (factor * power >= least)
                return factor * power;
        }
    }
}

void SalesChartModel::setMonths(const QList<ZAVOGraph> &months, const NumberFormat &format)
{
    m_labels.clear();
    m_summaries.clear();
    m_thisYear.clear();
    m_lastYear.clear();
    for (const ZAVOGraph &month : months) {
        m_labels.append(month.CurrentMonth);
        m_summaries.append(QString("%1\n%2: %3\n%4: %5")
                               .arg(month.CurrentMonth, thisYearName(), format.text(month.ThisYear), lastYearName(),
                                    format.text(month.LastYear)));
        m_thisYear.append(month.ThisYear.toDouble());
        m_lastYear.append(month.LastYear.toDouble());
    }
    fitAxis();
    emit changed();
}

void SalesChartModel::fitAxis()
{
    constexpr int mostSteps = 8;
    double lowest = 0;
    double highest = 0;
    for (const QVariant &amount : m_thisYear + m_lastYear) {
        lowest = std::min(lowest, amount.toDouble());
        highest = std::max(highest, amount.toDouble());
    }
    // The range starts with both ends at zero, so equal ends mean no months or nothing but zeros;
    // the axis then runs from 0 to 1 instead of having no height.
    if (lowest == highest)
        highest = 1;

    // With both ends on a multiple of the step, zero has a line of its own.
    const double step = roundStep((highest - lowest) / mostSteps);
    // Amounts from 0 to 9500 give 9500 / 8 = 1187.5, so a step of 2000, an axis from 0 to 10000
    // and six ticks.
    m_lowest = std::floor(lowest / step) * step;
    m_highest = std::ceil(highest / step) * step;
    m_ticks.clear();
    for (int tick = qRound((m_highest - m_lowest) / step); tick >= 0; --tick)
        m_ticks.append(QLocale().toString(m_lowest + tick * step, 'f', 0));
}

} // namespace zavo
