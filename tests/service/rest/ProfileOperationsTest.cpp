/*
 * Checks the calls for profile choices and customer contacts, both the requests and the results.
 * Failures do not come back as empty lists: a placeholder row carries the reason, and its layout
 * differs between the calls. The table is run by OperationTest; the two tests below it deal with
 * lists that are only partly readable and with the length of the placeholder's text.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

// BusInd is 1 here, yet GetAllProfileList shows 0 in that place and GetCustProfileList shows 1.
const QByteArray profile = R"({"Table":[{"ID":5,"BusInd":1,"Type":20,"SortOrder":3,"TypeDesc":"CB2","item":"Mines"}]})";
const QString refused = "0|0|0|0|Error|Bad Data Connection";
const QString broken = "$code|0|0|0|Error|$message";

// Para1 is the fixed text yyzz for all choices and the session's customer C9 for the customer's
// own. GetCustContactList keeps the blank after Bo, while GetCustomerContactAsyc trims both its
// name and its contact point.
const OperationCase cases[] = {
    {CALL(manager.GetAllProfileList()),
     "GET /api/ZAVO/7/?Token=TOK&Para1=yyzz&Para2=&Para3=",
     nullptr,
     profile,
     {"5|20|3|0|CB2|Mines", refused, broken}},
    {CALL(manager.GetCustProfileList()),
     "GET /api/ZAVO/7/?Token=TOK&Para1=C9&Para2=&Para3=",
     nullptr,
     profile,
     {"5|20|3|1|CB2|Mines", refused, broken}},
    {CALL(manager.UpdateCustProfile({5, 20, 3, 1, "CB2", "Mines"})),
     "POST /api/ZAVO/3/?Token=TOK&Para1=C9",
     R"({"ProfileListID":5,"ProfileListType":20,"ProfileSortOrder":3,"ProfileBusInd":1,)"
     R"("ProfileListTypeDesc":"CB2","ProfileListItem":"Mines"})",
     "",
     {"Profile Item successfully deleted.", "ProfileItem had problem.", "$message"}},
    {CALL(manager.GetCustContactList("C1")),
     "GET /api/ZAVO/17/?Token=TOK&Para1=C1",
     nullptr,
     R"({"Table":[{"cid":"C1","Ctype":"B","Name":"Bo ","Phone1":"1","Phone2":"2","Email1":"e","Email2":"f"}]})",
     {"C1|B|Bo |e|f|1|2", "99||Bad Data Connection||||", "99||$message||||"}},
    {CALL(manager.GetCustomerContactAsyc("C1")),
     "GET /api/ZAVO/37/?Token=TOK&Para1=C1&Para2=&Para3=",
     nullptr,
     R"({"Table":[{"contactID":4,"Ctype":"P","Fullname":" Bo ","CPoint":" 555 "}]})",
     {"4|P|Bo|555", "0|X|No Contacts|-", "0|X|$message|-"}},
};

INSTANTIATE_TEST_SUITE_P(Profiles, OperationTest, testing::ValuesIn(cases), OperationTest::name);

using ProfilesTest = ServiceFixture;

// The two lists treat a bad row differently. Choices read before it are kept and an Error row
// follows them, so two rows come back. Quick contacts are dropped as a whole, and a single
// placeholder is left.
TEST_F(ProfilesTest, ABadRowEndsTheChoicesButReplacesTheQuickContacts)
{
    // Replacing the closing brackets appends a second row whose Type is not a number.
    server.reply(QByteArray(profile).replace("}]", R"(},{"ID":6,"Type":"x"}])"));
    const auto choices = await(manager.GetAllProfileList()).value;
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[1].ProfileListTypeDesc, "Error");

    server.reply(table(R"({"contactID":4,"Ctype":"P","Fullname":"Bo","CPoint":"5"},{"contactID":5,"Ctype":"PH"})"));
    const auto contacts = awaitShown(manager.GetCustomerContactAsyc("C1"));
    EXPECT_EQ(contacts.value, "0|X|" + contacts.failure.value().message + "|-");
}

TEST_F(ProfilesTest, ALongMessageIsCutInThePlaceholder)
{
    // The colon is missing, so the answer arrives whole but cannot be parsed.
    server.reply(R"({"Table":[{"a" 1}]})");
    const auto contacts = await(manager.GetCustomerContactAsyc("C1"));
    // With a message of 99 characters or fewer the next check would pass without any cutting.
    ASSERT_GT(contacts.failure.value().message.size(), 99);
    EXPECT_EQ(contacts.value.first().Contactname, contacts.failure->message.left(99));
}

} // namespace

} // namespace zavo::test
