#pragma once

#include "service/records/Profile.h"

namespace zavo {

struct ProfileField
{
    int type;
    const char *name;
    const char *caption;
};

/// The rows of the profile tab, in the order they are shown.
inline constexpr ProfileField profileFields[] = {
    {ProfileFieldType::BusinessType, "BusType", "Business Type"},
    {ProfileFieldType::EstimatedTurnover, "EstTurn", "Est. Turnover"},
    {ProfileFieldType::NumberOfStaff, "NumStaff", "Number of Staff"},
    {ProfileFieldType::IndustryClass, "IndClass", "Industry Class"},
    {ProfileFieldType::IndustrySubClass, "IndSubClass", "Industry Subclass"},
    {ProfileFieldType::Location, "Locate", "Location"},
    {ProfileFieldType::GroupOne, "GrpOne", "Group One"},
    {ProfileFieldType::GroupTwo, "GrpTwo", "Group Two"},
    {ProfileFieldType::GroupThree, "GrpThree", "Group Three"},

    {ProfileFieldType::Sex, "ISex", "Sex"},
    {ProfileFieldType::EstimatedIncome, "IEstInc", "Est. Income"},
    {ProfileFieldType::Age, "IAge", "Age"},
    {ProfileFieldType::EmploymentStatus, "IEmpStat", "Emp. Status"},
    {ProfileFieldType::FamilyStatus, "IFamStat", "Fam. Status"},
    {ProfileFieldType::ResidentialLocation, "ILocate", "Residential Location"},
    {ProfileFieldType::DependentChildren, "IDepChild", "Dep Children"},
    {ProfileFieldType::IndividualGroupOne, "IGrpOne", "Group One"},
    {ProfileFieldType::IndividualGroupTwo, "IGrpTwo", "Group Two"},
    {ProfileFieldType::IndividualGroupThree, "IGrpThree", "Group Three"},
};

constexpr bool isBusinessField(int type)
{
    return type < ProfileFieldType::Sex || type > ProfileFieldType::IndividualGroupThree;
}

} // namespace zavo
