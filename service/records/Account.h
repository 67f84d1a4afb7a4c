#pragma once

#include <QDateTime>
#include <QString>

namespace zavo {

/// The credentials of a sign-in attempt.
struct User
{
    QString Username;
    QString Password;

    bool CheckInformation() const { return !Username.isEmpty() && !Password.isEmpty(); }
};

/// The signed-in user.
struct ZAVOUser
{
    QString uid;
    QString token;
    QDateTime created;
    QString language;
    QString filter; ///< The account's customer filter: "ALL", or a key, ":" and a description.
    int IsAdmin = 0;
    int UserId = 0;
    QString FriendlyName;
};

struct CompanyUser
{
    QString CoToken;
    QString CoDbName;
    QString Email;
    int DataSourceType = 0; ///< A SystemType value.
};

struct UserRegistration
{
    int RegID = 0;
    QString Phone;
    QString Comment;
    QString Company;
    QString Country;
    QString Email;
    QString Name;
    QString Software;
};

/// A change of one account setting.
struct ZAVOOption
{
    QString CVView; ///< The setting's key.
    int SortId = 0; ///< The user's id.
    double Nvalue = 0;
    QString Descript; ///< The new text.
};

/// A choice of the customer filter.
struct FilterPair
{
    QString Description;
    QString Key;
};

struct CompanyRegistrationDetails
{
    QString Database;
    QString Token;
    QString DBO_User;
    QString Password;

    /// Never holds the password.
    QString ToString() const
    {
        return "Instance of CompanyRegistrationDetails class:\nDatabase: " + Database + "Token: " + Token
               + "DBO_User: " + DBO_User;
    }
};

} // namespace zavo
