/*
 * Resets the shared session for the next user and finds the list of choices for a profile field.
 */
#include "service/session/Session.h"

#include <utility>

namespace zavo {

// Members not named here fall back to their defaults, so lists empty and optionals lose their
// value. The new Session is complete before it is assigned, so userEpoch + 1 reads the old count:
// 4 becomes 5.
void Session::dropUser()
{
    // Naming what stays, not what goes, keeps a member added later from reaching the next user.
    *this = Session{.CurrentToken = CurrentToken,
                    .CurrentLang = CurrentLang,
                    .CurrentUserName = CurrentUserName,
                    .CurrentUser = CurrentUser,
                    .Sleeptime = Sleeptime,
                    .userEpoch = userEpoch + 1};
}

// The reference points into this session: a change through it lands in the member, and dropUser()
// empties that same list.
QList<ProfileList> &Session::profileChoices(int fieldType)
{
    using namespace ProfileFieldType;
    static constexpr std::pair<int, QList<ProfileList> Session::*> lists[] = {
        {Sex, &Session::ISex},
        {EstimatedIncome, &Session::IEstInc},
        {Age, &Session::IAge},
        {EmploymentStatus, &Session::IEmpStat},
        {FamilyStatus, &Session::IFamStat},
        {DependentChildren, &Session::IDepChild},
        {ResidentialLocation, &Session::ILocate},
        {IndividualGroupOne, &Session::IGrpOne},
        {IndividualGroupTwo, &Session::IGrpTwo},
        {IndividualGroupThree, &Session::IGrpThree},
        {BusinessType, &Session::BusType},
        {EstimatedTurnover, &Session::EstTurn},
        {NumberOfStaff, &Session::NumStaff},
        {IndustryClass, &Session::IndClass},
        {GroupOne, &Session::GrpOne},
        {GroupTwo, &Session::GrpTwo},
        {GroupThree, &Session::GrpThree},
        {Location, &Session::Locate},
    };
    for (const auto &[type, list] : lists) {
        if (type == fieldType)
            return this->*list;
    }
    // Reached by each type without a row in the table.
    return IndSubClass;
}

} // namespace zavo
