#pragma once

#include "service/records/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zavo {

/// A product's row in a customer's activity grid, or a customer's row in a product's.
struct GridRow
{
    QString CID;            ///< The ProdCID or CustCID.
    QString Name;           ///< The ProdName or CustName.
    QList<Decimal> Periods; ///< Always 6, 12 or 24 values, in a failure row too.
};
using ZAVOGridSix = GridRow;
using ZAVOGridTwelve = GridRow;
using ZAVOGridTwentyFour = GridRow;
using PRODGridSix = GridRow;
using PRODGridTwelve = GridRow;
using PRODGridTwentyFour = GridRow;

/// What one grid read gave. The headers have an entry for each column of the reply: none when it had no rows, and
/// maybe too few after a failure.
struct Grid
{
    QList<GridRow> rows;
    QStringList idHeaders;
    QStringList textHeaders;
    int firstPeriodColumn = 2; ///< The header entry of Periods[0]: six months are the last half of a year's reply.
};

struct ZAVOGraph
{
    QString CurrentMonth;
    Decimal ThisYear;
    Decimal LastYear;
};

/// A dated sales line behind a grid cell.
struct Transaction
{
    QString trandate; ///< "dd-MMM" in the session's language.
    QString name;     ///< The prodname or custname.
    QString smanid;
    Decimal salevalue;
    Decimal salemargin;
    Decimal saleunits;
    Decimal saleperunit;
    Decimal margpercent; ///< A fraction: 0.25 for 25 %.
};
using ProdTransaction = Transaction;
using CustTransaction = Transaction;

/// What one drill-down read gave.
struct DrillDown
{
    QList<Transaction> rows;
    QStringList textHeaders;
};

} // namespace zavo
