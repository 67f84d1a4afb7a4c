#pragma once

#include "app/models/NumberFormat.h"
#include "service/records/Activity.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// The months of the sales graph in the form that the chart takes.
class SalesChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QString thisYearName READ thisYearName CONSTANT)
    Q_PROPERTY(QString lastYearName READ lastYearName CONSTANT)
    Q_PROPERTY(QStringList labels MEMBER m_labels NOTIFY changed)
    Q_PROPERTY(QStringList summaries MEMBER m_summaries NOTIFY changed)
    Q_PROPERTY(QVariantList thisYear MEMBER m_thisYear NOTIFY changed)
    Q_PROPERTY(QVariantList lastYear MEMBER m_lastYear NOTIFY changed)
    Q_PROPERTY(double lowest MEMBER m_lowest NOTIFY changed)
    Q_PROPERTY(double highest MEMBER m_highest NOTIFY changed)
    /// The value axis's labels from the highest down, one a step.
    Q_PROPERTY(QStringList ticks MEMBER m_ticks NOTIFY changed)

public:
    SalesChartModel() { fitAxis(); }

    void setMonths(const QList<ZAVOGraph> &months, const NumberFormat &format);

signals:
    void changed();

private:
    static QString thisYearName() { return "This Year"; }
    static QString lastYearName() { return "Last Year"; }

    void fitAxis();

    QStringList m_labels;
    QStringList m_summaries; ///< Each month with its exact figures.
    QVariantList m_thisYear;
    QVariantList m_lastYear;
    double m_lowest = 0;
    double m_highest = 1;
    QStringList m_ticks;
};

} // namespace zavo
