/*
 * Lists the profile fields in one constant table and sorts field types into business and
 * individual ones. The profile tab builds its rows, its map of values and its lists of choices by
 * walking this table.
 */
#pragma once

#include "service/records/Profile.h"

namespace zavo {

// Ties a field's type, as the service numbers it, to the names the view uses.
struct ProfileField
{
    int type;
    // Key of the field in the tab's map of values, so it must be unique. Captions need not be:
    // "Group One" stands for both GrpOne and IGrpOne.
    const char *name;
    const char *labelName; ///< The control that shows the value.
    const char *caption;
};

/// The rows of the profile tab, in the order they are shown.
inline constexpr ProfileField profileFields[] = {
    {ProfileFieldType::BusinessType, "BusType", "BusTypeLabel", "Business Type"},
    {ProfileFieldType::EstimatedTurnover, "EstTurn", "EstTurnLabel", "Est. Turnover"},
    {ProfileFieldType::NumberOfStaff, "NumStaff", "NumStaffLabel", "Number of Staff"},
    {ProfileFieldType::IndustryClass, "IndClass", "IndClassLabel", "Industry Class"},
    {ProfileFieldType::IndustrySubClass, "IndSubClass", "IndSubClassLabel", "Industry Subclass"},
    {ProfileFieldType::Location, "Locate", "LocateLabel", "Location"},
    {ProfileFieldType::GroupOne, "GrpOne", "GrpOneLabel", "Group One"},
    {ProfileFieldType::GroupTwo, "GrpTwo", "GrpTwoLabel", "Group Two"},
    {ProfileFieldType::GroupThree, "GrpThree", "GrpThreeLabel", "Group Three"},

    {ProfileFieldType::Sex, "ISex", "ISexLabel", "Sex"},
    {ProfileFieldType::EstimatedIncome, "IEstInc", "IEstIncLabel", "Est. Income"},
    {ProfileFieldType::Age, "IAge", "IAgeLabel", "Age"},
    {ProfileFieldType::EmploymentStatus, "IEmpStat", "IEmpStatLabel", "Emp. Status"},
    {ProfileFieldType::FamilyStatus, "IFamStat", "IFamStatLabel", "Fam. Status"},
    {ProfileFieldType::ResidentialLocation, "ILocate", "ILocateLabel", "Residential Location"},
    {ProfileFieldType::DependentChildren, "IDepChild", "IDepChildLabel", "Dep Children"},
    {ProfileFieldType::IndividualGroupOne, "IGrpOne", "IGrpOneLabel", "Group One"},
    {ProfileFieldType::IndividualGroupTwo, "IGrpTwo", "IGrpTwoLabel", "Group Two"},
    {ProfileFieldType::IndividualGroupThree, "IGrpThree", "IGrpThreeLabel", "Group Three"},
};

// Relies on the individual types forming one unbroken range from Sex to IndividualGroupThree, both
// included. Whatever lies outside it counts as business, even a type that has no row in the table.
constexpr bool isBusinessField(int type)
{
    return type < ProfileFieldType::Sex || type > ProfileFieldType::IndividualGroupThree;
}

} // namespace zavo
