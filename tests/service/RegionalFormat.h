#pragma once

#include <QLocale>
#include <QString>

namespace zavo::test {

/// Stands in for the device's regional settings while it lives.
class RegionalFormat
{
public:
    explicit RegionalFormat(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~RegionalFormat() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

} // namespace zavo::test
