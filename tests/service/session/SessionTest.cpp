/*
 * Checks two rules of the session: which values survive when the user is dropped, and which list
 * belongs to a profile type.
 */
#include "service/session/Session.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zavo::test {

namespace {

// The token, language, user name, user and sleep time stay; the company, customer filter, sender
// and unread counter are cleared. The values set here differ from the cleared state, so a missed
// one would show.
TEST(Session, DroppingTheUserKeepsOnlyTheNewSignIn)
{
    const QDateTime slept({2021, 3, 3}, {9, 5});
    Session session{.CurrentToken = "tok",
                    .CurrentLang = "de-DE",
                    .CurrentUserName = "bo",
                    .CurrentUser = ZAVOUser(),
                    .Sleeptime = slept,
                    .CurrentCompany = CompanyUser(),
                    .CurrentCustFilter = "acme",
                    .CurrentSender = NTFRecipient(),
                    .NTFunRead = 3};
    session.dropUser();

    EXPECT_EQ(session.CurrentToken + session.CurrentLang + session.CurrentUserName, "tokde-DEbo");
    EXPECT_TRUE(session.CurrentUser);
    EXPECT_EQ(session.Sleeptime, slept);
    EXPECT_FALSE(session.CurrentCompany || session.CurrentSender || session.NTFunRead);
    EXPECT_EQ(session.CurrentCustFilter, "");
}

// Types 6 to 24 map to the list in order, so type 6 is ISex and type 24 is Locate.
TEST(Session, SortsProfileChoicesByField)
{
    Session s;
    const QList expected{&s.ISex,        &s.IEstInc, &s.IAge,      &s.IEmpStat, &s.IFamStat, &s.IDepChild, &s.ILocate,
                         &s.IGrpOne,     &s.IGrpTwo, &s.IGrpThree, &s.BusType,  &s.EstTurn,  &s.NumStaff,  &s.IndClass,
                         &s.IndSubClass, &s.GrpOne,  &s.GrpTwo,    &s.GrpThree, &s.Locate};
    // Addresses are compared, since all the lists are empty and would be equal by value.
    for (int type = 6; type <= 24; ++type)
        EXPECT_EQ(&s.profileChoices(type), expected[type - 6]) << type;
    // Type 31 lies outside the run and shares its list with type 20.
    EXPECT_EQ(&s.profileChoices(31), &s.IndSubClass);
}

} // namespace

} // namespace zavo::test
