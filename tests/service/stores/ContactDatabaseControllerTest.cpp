/*
 * Checks the store of customer contacts through its own calls and by reading its database file
 * with plain SQL. The SQL shows what the calls do not reveal, such as the columns used and the row
 * ids. A row is a link between a customer and a contact, and the tests fix how links are
 * recognised, replaced and removed.
 */
#include "tests/service/stores/StoresFixture.h"

#include <gmock/gmock.h>

namespace zavo::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContactStoreTest : public StoresFixture
{
protected:
    ContactDatabaseController &contacts() { return stores->contacts(); }
    QList<CustomerContact> contactsOf(const QString &id) { return await(contacts().GetCustomerContactList(id)); }
    // This hides the inherited sql, so the base class has to be named to reach it.
    QStringList sql(const QString &statement) { return StoresFixture::sql("CustomerContacts1.db3", statement); }
    QStringList links() { return sql("select _id, CustomerID, UniqueContactID, Name from CustomerContacts"); }
};

TEST_F(ContactStoreTest, KeepsEveryFieldInItsColumn)
{
    // The values differ from one another, so two swapped columns would show in the row below.
    const CustomerContact contact{1, "C1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "0800", "m"};
    EXPECT_EQ(await(contacts().SaveContact(contact)), 1);
    restart();

    EXPECT_THAT(contactsOf("C1"), ElementsAre(contact));
    EXPECT_THAT(contactsOf("C2"), IsEmpty());
    EXPECT_THAT(sql("select * from CustomerContacts"), ElementsAre("1|C1|a|b|c|d|e|f|g|h|i|j|k|l|0800|m"));
    EXPECT_THAT(sql("select group_concat(name, ' ') from pragma_table_info('CustomerContacts')"),
                ElementsAre("_id CustomerID CType UniqueContactID Name Email1 Email2 Phone1 Phone2 "
                            "Address1 Address2 Suburb City Country Postcode JobTitle"));
}

// A link is known by CustomerID and UniqueContactID together. The third save repeats a customer
// and a contact that are both present, but not as a pair, and so gets row 3.
TEST_F(ContactStoreTest, SavingAgainWritesTheSameLinkWhateverTheId)
{
    await(contacts().SaveContact({.CustomerID = "C1", .UniqueContactID = "u1"}));
    await(contacts().SaveContact({.CustomerID = "C2", .UniqueContactID = "u2"}));
    await(contacts().SaveContact({.CustomerID = "C2", .UniqueContactID = "u1"}));

    // Ids 1 and 2 belong to other rows, and 0 and 99 to none, yet row 3 is rewritten each time.
    // The name follows the id to prove that the write took place.
    for (const int id : {0, 1, 2, 99}) {
        const QString name = QString::number(id);
        EXPECT_EQ(await(contacts().SaveContact({.Id = id, .CustomerID = "C2", .UniqueContactID = "u1", .Name = name})),
                  1);
        EXPECT_THAT(links(), ElementsAre("1|C1|u1|", "2|C2|u2|", "3|C2|u1|" + name));
    }
}

// The contact saved first is u2, so the first of the list is the oldest link and not the lowest
// contact id. Deleting it again reports 0 rows and leaves the other link alone.
TEST_F(ContactStoreTest, DeletingRemovesOneLink)
{
    await(contacts().SaveContact({.CustomerID = "C1", .UniqueContactID = "u2"}));
    await(contacts().SaveContact({.CustomerID = "C1", .UniqueContactID = "u1"}));
    const CustomerContact oldest = contactsOf("C1").value(0);

    EXPECT_EQ(await(contacts().DeleteContact(oldest)), 1);
    EXPECT_EQ(await(contacts().DeleteContact(oldest)), 0);
    EXPECT_THAT(links(), ElementsAre("2|C1|u1|"));
}

// The call exists on this store, but its file has no table for options, so it must fail with the
// database's own message.
TEST_F(ContactStoreTest, HasNoPlaceForOptions)
{
    EXPECT_THAT(errorOf(contacts().SaveUserOptions({.CustomerID = "C1"})), HasSubstr("no such table: UserOPTIONS"));
    EXPECT_THAT(links(), IsEmpty());
}

} // namespace zavo::test
