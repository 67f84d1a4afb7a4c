/*
 * Checks texts and colours that the record types work out from their own fields: ages of
 * notifications, sender abbreviations, one-line forms and the sign-in check. Texts with dates
 * depend on the default QLocale, so those tests hold a RegionalFormat for as long as they compare.
 */
#include "service/records/Account.h"
#include "service/records/Notification.h"
#include "service/records/QuickContact.h"
#include "service/records/Reminder.h"
#include "service/records/SystemType.h"
#include "tests/service/RegionalFormat.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zavo::test {

namespace {

TEST(NTF, ShowsOlderDatesMoreCoarsely)
{
    const RegionalFormat region("en-US");
    const NTF notification{.Created = QDateTime({2021, 3, 3}, {9, 5})};
    // Pairs sit on both sides of a step. The first steps fit an age rounded to whole hours with
    // halves going to the even number: 30 minutes count as 0 hours and still show "Today", 23
    // hours 30 as 24 and show the weekday. The year appears from 8736 hours, which is 364 days. A
    // date in the future counts as today.
    const std::pair<int, const char *> minutesOld[] = {
        {-600, "Today"},
        {30, "Today"},
        {31, "09:05"},
        {23 * 60 + 29, "09:05"},
        {23 * 60 + 30, "Wednesday 09:05"},
        {168 * 60, "03 Mar"},
        {8735 * 60, "03 Mar"},
        {8736 * 60, "03 Mar 2021"},
    };
    for (const auto &[minutes, text] : minutesOld)
        EXPECT_EQ(notification.DateToShow(notification.Created.addSecs(minutes * 60)), text) << minutes;
    EXPECT_EQ(NTF().DateToShow(), "");
}

TEST(NTF, AbbreviatesAndColours)
{
    for (const auto &[sender, text] : {std::pair{"a", "-"}, {"a@acme", "A@"}, {"ann@x", "AN@X"}, {"ann@", "AN@"}})
        EXPECT_EQ(NTF{.Sender = sender}.SendAbbrev(), text);
    for (const int status : {1, 2, 16, 24, 32})
        EXPECT_EQ(NTF{.StatusID = status}.ReadColour(), "White") << status;
    for (const auto &[type, colour] : {std::pair{0, "Black"}, {1, "DarkBlue"}, {3, "DarkOliveGreen"}, {4, "Black"}})
        EXPECT_EQ(NTF{.SourceTypeID = type}.SourceColour(), colour);
}

TEST(Records, TextForms)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((QuickContact{1, u'M', "Bo", "b@x"}.ToString()), "Email:b@x {Bo}");
    EXPECT_EQ((QuickContact{1, u'H', "Bo", "555"}.ToString()), "Phone:555 {Bo}");
    EXPECT_EQ((QuickContact{1, u'Z', "", "-"}.ToString()), "Contact:- {}");
    // The password stays out of the text.
    EXPECT_EQ((CompanyRegistrationDetails{"d", "t", "u", "secret"}.ToString()),
              "Instance of CompanyRegistrationDetails class:\nDatabase: dToken: tDBO_User: u");
    EXPECT_EQ(Reminder().CustomerName(), "Not set");
    const Reminder call{.Rem_Title = "Call", .Rem_DateDue = QDateTime({2021, 3, 3}, {21, 5, 7})};
    for (const auto &[culture, text] :
         {std::pair{"en-US", "Call Due: 3/3/21 9:05:07 PM"}, {"de-DE", "Call Due: 03.03.21 21:05:07"}}) {
        const RegionalFormat region(culture);
        EXPECT_EQ(call.ToString(), text) << culture;
    }
    // A number without a name is shown as its digits, here 39.
    EXPECT_EQ(systemTypeName(7) + systemTypeName(38) + systemTypeName(39), "ODBCAttachePro39");
}

TEST(User, NeedsBothNameAndPassword)
{
    // A blank counts as a password; only an empty one is turned down.
    EXPECT_TRUE((User{"ann", " "}.CheckInformation()));
    EXPECT_FALSE((User{"ann", ""}.CheckInformation()));
    EXPECT_FALSE((User{{}, "secret"}.CheckInformation()));
}

} // namespace

} // namespace zavo::test
