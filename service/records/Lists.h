#pragma once

#include <QString>

namespace zavo {

/// A row of a ranked, favourite or product-group list.
struct CustList
{
    QString Cid;
    QString Cname;
    QString BGColor;
    QString TxtColor;

    QString ToString() const { return Cname; }
};
using ProdList = CustList;

/// An entry of the list of all customers or all products.
struct NameEntry
{
    QString CID;  ///< The CustCID or ProdCID: the code as the service gives it.
    QString Name; ///< The CustName or ProdName: composed as the name-display option asks.
    QString BackgroundColor;
    QString TextColor;
};
using CustNames = NameEntry;
using ProdNames = NameEntry;

namespace CustListCode {
inline const QString TopOpportunities = QStringLiteral("mop");
inline const QString TopThisWeek = QStringLiteral("BGW");
inline const QString TopThisMonth = QStringLiteral("BGM");
inline const QString TopThisYear = QStringLiteral("top");
inline const QString Favourites = QStringLiteral("fav");
} // namespace CustListCode

namespace ProdListCode {
using CustListCode::TopOpportunities;
using CustListCode::TopThisMonth;
using CustListCode::TopThisWeek;
using CustListCode::TopThisYear;
inline const QString TrendingThisWeek = QStringLiteral("TRW");
inline const QString TrendingThisMonth = QStringLiteral("TRM");
inline const QString Favourites = QStringLiteral("Prodfav");
} // namespace ProdListCode

namespace LetterGroupCode {
inline const QString Turkish = QStringLiteral("tk");
inline const QString Swedish = QStringLiteral("sw");
} // namespace LetterGroupCode

inline const QString GroupListCode = QStringLiteral("pgp");
inline const QString AllNamesCode = QStringLiteral("yyy");

} // namespace zavo
