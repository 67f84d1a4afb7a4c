/*
 * Checks how a contact turns into a display name, into a text dump and into a link to a customer,
 * with the expected results spelled out in full.
 */
#include "app/platform/LocalContact.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zavo::test {

TEST(LocalContact, DisplayNameJoinsTheNamesThatAreThere)
{
    EXPECT_EQ((LocalContact{0, "", "Ann", "Berg", "Lee"}.DisplayName()), "Ann Berg Lee");
    EXPECT_EQ((LocalContact{0, "", "Ann", "", "Lee"}.DisplayName()), "Ann Lee");
    EXPECT_EQ(LocalContact{.FamilyName = "Berg"}.DisplayName(), "Berg");
    EXPECT_EQ(LocalContact().DisplayName(), "");
}

TEST(LocalContact, ConvertsToTextAndToALink)
{
    const LocalContact contact{7, "u1", "Ann", "Berg", "", {"1", "2"}};
    // Every list entry is followed by a comma and a space, the last one too, and an empty field
    // still gets its line.
    EXPECT_EQ(contact.ToString(),
              "\nUID: u1\nGiven Name: Ann\nFamily Name: Berg\nMiddle Name: \nPhones: 1, 2, \nEmails: \n");

    const CustomerContact link = contact.ToCustomerContact();
    EXPECT_EQ(link.Id, 7);
    EXPECT_EQ(link.UniqueContactID, "u1");
    EXPECT_EQ(link.CustomerID, "");
}

} // namespace zavo::test
