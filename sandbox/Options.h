#pragma once

#include <QDate>
#include <QString>

namespace zavo::sandbox {

/// The password and the two counts shape a new company: a database file that already holds one keeps its own.
struct Options
{
    quint16 port = 0;     ///< 0 picks a free port.
    QString databaseFile; ///< Empty keeps the data in memory.
    QString password = "demo";
    int customers = 120;
    int products = 60;
    QDate today = QDate::currentDate();
};

} // namespace zavo::sandbox
