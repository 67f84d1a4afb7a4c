/*
 * Turns results into one line of text that test tables can compare. An overload per record type
 * lists its members through fields, which calls shown again for each value, so nested records,
 * lists and optionals unfold by themselves. Nothing is escaped or bracketed, so a nested record
 * simply adds its fields to those around it. The order of members in an overload is the order that
 * the expected texts rely on.
 */
#pragma once

#include "service/rest/IRestService.h"

#include <QStringList>

#include <concepts>
#include <optional>

namespace zavo::test {

// Results as text, so that a table of cases can state them: "|" between fields and ";" between rows.

inline QString shown(const QString &text)
{
    return text;
}
inline QString shown(QChar letter)
{
    return letter;
}
// This takes bool as well, so true shows as 1 and false as 0.
inline QString shown(std::integral auto number)
{
    return QString::number(number);
}
inline QString shown(const Decimal &number)
{
    return number.toString();
}
// Fractions of a second are dropped, so 03:04:05.677 shows as 03:04:05. An invalid time gives an
// empty text.
inline QString shown(const QDateTime &moment)
{
    return moment.toString(Qt::ISODate);
}

// The templates are declared ahead because the record overloads below use them, while their
// definitions must come after those overloads.
template<typename T>
QString shown(const QList<T> &rows);
template<typename T>
QString shown(const std::optional<T> &value);

template<typename... Fields>
QString fields(const Fields &...values);

inline QString shown(const ZAVOUser &r)
{
    return fields(r.uid, r.token, r.created, r.language, r.filter, r.IsAdmin, r.UserId, r.FriendlyName);
}

inline QString shown(const CompanyUser &r)
{
    return fields(r.CoToken, r.CoDbName, r.Email, r.DataSourceType);
}

inline QString shown(const FilterPair &r)
{
    return fields(r.Key, r.Description);
}

inline QString shown(const CompanyRegistrationDetails &r)
{
    return fields(r.Database, r.Token, r.DBO_User, r.Password);
}

inline QString shown(const CustList &r)
{
    return fields(r.Cid, r.Cname, r.BGColor, r.TxtColor);
}

inline QString shown(const NameEntry &r)
{
    return fields(r.CID, r.Name, r.BackgroundColor, r.TextColor);
}

inline QString shown(const ZAVOStrings &r)
{
    return fields(r.Description, r.Opptype, r.SortOrder, r.OppClass, r.BackColour, r.TextColour, r.Prelated, r.CRelated,
                  r.RelatedName);
}

inline QString shown(const Analysis &r)
{
    return fields(r.items, r.hiddenCount);
}

inline QString shown(const GridRow &r)
{
    return fields(r.CID, r.Name, r.Periods);
}

// The column number is joined to the rows by a plain bar, so it reads like a first field of the
// first row.
inline QString shown(const Grid &r)
{
    return fields(r.firstPeriodColumn, r.rows);
}

inline QString shown(const ZAVOGraph &r)
{
    return fields(r.CurrentMonth, r.ThisYear, r.LastYear);
}

inline QString shown(const Transaction &r)
{
    return fields(r.trandate, r.name, r.smanid, r.salevalue, r.salemargin, r.saleunits, r.saleperunit, r.margpercent);
}

inline QString shown(const DrillDown &r)
{
    return fields(r.textHeaders, r.rows);
}

inline QString shown(const ProfileList &r)
{
    return fields(r.ProfileListID, r.ProfileListType, r.ProfileSortOrder, r.ProfileBusInd, r.ProfileListTypeDesc,
                  r.ProfileListItem);
}

// E-mail addresses come before phone numbers. Id and UniqueContactID are left out, so a case
// cannot notice a change in them.
inline QString shown(const CustomerContact &r)
{
    return fields(r.CustomerID, r.CType, r.Name, r.Email1, r.Email2, r.Phone1, r.Phone2);
}

inline QString shown(const QuickContact &r)
{
    return fields(r.contactID, r.type, r.Contactname, r.ContactPoint);
}

inline QString shown(const NTFRecipient &r)
{
    return fields(r.UserId, r.Email, r.Name, r.Status);
}

// A source adds four fields in the middle, or the single word none. The list of recipients is not
// shown.
inline QString shown(const NTF &r)
{
    return fields(r.NotificationID, r.SourceID, r.Source, r.StatusID, r.TypeID, r.SourceTypeID, r.MessageHead,
                  r.MessageText, r.Sender, r.Recipient, r.CustID, r.ProdID, r.CustName, r.ProdName, r.Created);
}

// Unset columns come out blank: in 0||||Not Found|||0| only NoteID, CVNote and sortid hold
// anything.
inline QString shown(const ZAVONote &r)
{
    return fields(r.NoteID, r.CustID, r.Yid, r.PeriodID, r.CVNote, r.DateMod, r.Colorid, r.sortid, r.descript);
}

// The customer's id and the contact are left out; the request body in the UpdateReminder case is
// where they are checked.
inline QString shown(const Reminder &r)
{
    return fields(r.Reminderid, r.Rem_CName, r.Rem_Title, r.Rem_Location, r.Rem_Details, r.Rem_DateStart, r.Rem_DateDue,
                  r.Rem_BGColor, r.Rem_Status);
}

// An empty list gives an empty text, the same as a list with one empty string. A new record
// overload belongs above this point, since ordinary lookup inside a template finds just the
// functions declared before it.
template<typename T>
QString shown(const QList<T> &rows)
{
    QStringList texts;
    for (const T &row : rows)
        texts.append(shown(row));
    return texts.join(';');
}

// The word none keeps a missing value apart from one that is present but blank.
template<typename T>
QString shown(const std::optional<T> &value)
{
    return value ? shown(*value) : "none";
}

template<typename... Fields>
QString fields(const Fields &...values)
{
    // The braces evaluate the values from left to right, so 1, 2, 3 and 4 give 1|2|3|4.
    return QStringList{shown(values)...}.join('|');
}

} // namespace zavo::test
