/*
 * Describes the choices that profile fields offer and the numbers that tell the fields apart. One
 * record type serves both a selectable choice and a customer's value, and ProfileListType links it
 * to its field.
 */
#pragma once

#include <QString>

namespace zavo {

/// A choice of a profile field, or a customer's value of one.
struct ProfileList
{
    int ProfileListID = 0;
    int ProfileListType = 0; ///< A ProfileFieldType value.
    int ProfileSortOrder = 0;
    // Stays 0 in a record from toProfileChoice; toProfileValue reads it from the reply.
    int ProfileBusInd = 0; ///< 1 for a business.
    QString ProfileListTypeDesc;
    QString ProfileListItem;

    QString ToString() const { return ProfileListItem; }
};

namespace ProfileFieldType {
// These numbers are compared with data from the service: toProfileChoice takes the type straight
// from the reply and toJson sends it back. Renumbering one would attach existing items to another
// field.
inline constexpr int Sex = 6;
inline constexpr int EstimatedIncome = 7;
inline constexpr int Age = 8;
inline constexpr int EmploymentStatus = 9;
inline constexpr int FamilyStatus = 10;
inline constexpr int DependentChildren = 11;
inline constexpr int ResidentialLocation = 12;
inline constexpr int IndividualGroupOne = 13;
inline constexpr int IndividualGroupTwo = 14;
inline constexpr int IndividualGroupThree = 15;
inline constexpr int BusinessType = 16;
inline constexpr int EstimatedTurnover = 17;
inline constexpr int NumberOfStaff = 18;
inline constexpr int IndustryClass = 19;
inline constexpr int IndustrySubClass = 20;
inline constexpr int GroupOne = 21;
inline constexpr int GroupTwo = 22;
inline constexpr int GroupThree = 23;
inline constexpr int Location = 24;
} // namespace ProfileFieldType

inline const QString AllProfilesCode = QStringLiteral("yyzz");

} // namespace zavo
