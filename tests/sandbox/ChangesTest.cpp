/*
 * Checks what requests change in the sandbox and for whom, with two users, demo and sales, signed
 * in to the same database. Most tests change something as one user and then read it as both, to
 * show whether it is shared or belongs to one. Refusals are checked by status, and one test
 * compares the whole database before and after a series of them. Codes and ids in the answers are
 * fed into the requests that follow, so the order of the calls matters.
 */
#include "sandbox/Sandbox.h"
#include "tests/sandbox/Caller.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zavo::test {
namespace {

using namespace testing;

// Holds characters that go wrong when one layer encodes or quotes badly: "%41" would come back as
// "A" if decoded twice, "+" could turn into a space, and the quote marks, backslash and line break
// test SQL and JSON.
const QString awkward = "ğşç & \"x\" = 100% + %41 #'); DROP TABLE notes;--\\\n";

Json notification(int id, const std::vector<int> &recipients)
{
    Json record{{"NotificationID", id}, {"MessageHead", "Lunch"}, {"MessageText", nullptr},
                {"CustID", "C0002"},    {"ProdID", nullptr},      {"SendRecipients", Json::array()}};
    for (const int user : recipients)
        record["SendRecipients"].push_back({{"UserId", user}});
    return record;
}

class SandboxChanges : public Test
{
protected:
    // Reads every row straight from the database, past the HTTP interface. There is no ORDER BY,
    // so a comparison counts on unchanged tables giving their rows in the same order. Table names
    // are joined into the text because SQL cannot bind them.
    QList<sandbox::Rows> everything()
    {
        QList<sandbox::Rows> contents;
        sandbox::Database &database = sandbox.database();
        for (const QVariantList &table : database.query("SELECT name FROM sqlite_master WHERE type = 'table'").rows)
            contents.append(database.query("SELECT * FROM " + table[0].toString()).rows);
        return contents;
    }

    // Must be declared before the callers: they need its address to sign in while they are
    // constructed, and they are destroyed before it.
    sandbox::Sandbox sandbox{{.customers = 12, .products = 20}};
    Caller demo{sandbox.address()};
    Caller sales{sandbox.address(), "sales@example.com"};
};

TEST_F(SandboxChanges, onlyTheRightPasswordAndTokenAreLetIn)
{
    // A refused sign-in is still a successful request with one row, whose token is "-1"; column()
    // would throw on an error status.
    EXPECT_THAT(demo.signIn("demo@example.com", "Demo").column("Token"), ElementsAre("-1"));
    EXPECT_THAT(demo.signIn("nobody@example.com", "").column("Token"), ElementsAre("-1"));
    EXPECT_EQ(demo.get(999).status, 404);
    EXPECT_EQ(demo.post(4, {"C0001"}).status, 404);
    EXPECT_EQ(demo.post(19, {"demo@example.com"}).status, 401) << "a user's token is not the company's";
    // The list is built before the loop replaces demo.token, so the company's token is still
    // fetched with a valid one. The "-1" of a refused sign-in must not work as a token itself.
    for (const QString &token : {demo.get(26).column("CoToken").constFirst(), QString(), QString("-1")}) {
        demo.token = token;
        EXPECT_EQ(demo.get(26).status, 401);
    }
}

TEST_F(SandboxChanges, aRefusedRequestChangesNothing)
{
    // Taken after both callers have signed in, so nothing a sign-in may write counts as a
    // difference.
    const auto before = everything();
    EXPECT_EQ(demo.get(13, {"C0001", "3", "0"}).status, 400);
    EXPECT_EQ(demo.get(10, {"C0001", "P001", "March", "0"}).status, 400);
    EXPECT_EQ(demo.get(10, {"C0001", "Tea", "2024-03", "1"}).status, 400) << "a position in place of an id";
    EXPECT_EQ(demo.get(15, {" "}).status, 400);
    EXPECT_EQ(demo.get(16, {"C0001"}).status, 400) << "no prospect";
    EXPECT_EQ(demo.post(11, {"C0001", "text", "5"}).status, 400);
    EXPECT_EQ(demo.post(10, {"C0001", "60"}).status, 400);
    EXPECT_EQ(demo.post(29, {"North"}).status, 400);
    EXPECT_EQ(demo.post(8, {}, "").status, 400);
    EXPECT_EQ(demo.post(3, {"C0001"}, {{"ProfileListID", "1"}, {"ProfileListType", 6}}).status, 400);
    // User 2 exists and 99 does not, so the final comparison also shows that nothing stored for
    // the first recipient stays behind.
    EXPECT_EQ(demo.post(50, {}, notification(0, {2, 99})).status, 400) << "fails half-way";
    EXPECT_EQ(demo.post(6, {"P001"}).status, 404);
    EXPECT_EQ(sales.post(50, {}, notification(3, {})).status, 404) << "another user's draft";
    EXPECT_EQ(sales.post(52, {"3", "1", "2", "16"}).status, 404) << "not sent yet";
    EXPECT_EQ(sales.post(52, {"5", "2", "1", "32"}).status, 400) << "another user's copy";
    EXPECT_TRUE(everything() == before);
}

TEST_F(SandboxChanges, settingsBelongToOneUser)
{
    demo.get(14, {"sv-SE"});
    demo.post(29, {"C1:Coast & Islands"});
    // Sends one option for the given user id and returns the "Updated" cells: "1" when it was
    // stored, "0" for user 2, who is not the caller.
    const auto set = [&](const char *key, int user) {
        return demo.post(39, {}, {{"CVView", key}, {"SortId", user}, {"Descript", awkward.toStdString()}})
            .column("Updated");
    };
    EXPECT_THAT(set("Email2", 1), ElementsAre("1"));
    EXPECT_THAT(set("Pword", 1), ElementsAre("1"));
    EXPECT_THAT(set("Pword", 2), ElementsAre("0"));

    // The old password is refused from here on, yet the row still carries the language chosen
    // above. The new password is the awkward text, so signing in with it proves that it came
    // through the body and the query alike.
    EXPECT_EQ(demo.signIn("demo@example.com", "demo").table(), Json::parse(R"([{"Token":"-1","Language":"sv-SE"}])"));
    const Json user = demo.signIn("demo@example.com", awkward).table().at(0);
    EXPECT_EQ(textOf(user["FriendlyName"]), awkward);
    EXPECT_THAT(demo.get(5, {textOf(user["Filter"])}).column("cid"), UnorderedElementsAre("C0005", "C0010"));
    EXPECT_THAT(sales.signIn("sales@example.com", "demo").column("Filter"), ElementsAre("ALL"));
}

TEST_F(SandboxChanges, favouritesHiddenItemsAndRemindersBelongToOneUser)
{
    sales.post(6, {"C0005"});
    sales.post(1, {"C0002"});
    EXPECT_THAT(sales.get(5, {"fav"}).column("cid"), ElementsAre("C0005"));
    EXPECT_THAT(demo.get(5, {"fav"}).column("cid"), UnorderedElementsAre("C0002", "C0003"));

    EXPECT_THAT(sales.get(8, {"2"}).table(), IsEmpty());
    EXPECT_EQ(sales.get(11, {demo.get(8, {"2"}).column("reminderid").constFirst()}).status, 404);

    const Json all = demo.get(34, {"P002"}).table();
    // The iterator points into all, which therefore has to stay alive and unchanged while item is
    // used below.
    const auto item = std::find_if(all.begin(), all.end(), [](const Json &row) { return row["opptype"] == 345; });
    ASSERT_NE(item, all.end());
    demo.post(10, {"P002", "345", textOf(item->at("prelated"))});
    const Answer fewer = demo.get(34, {"P002"});
    // The hidden item is counted in the second table and missing from the first, for demo alone;
    // request 9 brings the full list back.
    EXPECT_EQ(fewer.table("Table1")[0]["Except"], 1);
    EXPECT_THAT(fewer.table(), Not(Contains(*item)));
    EXPECT_EQ(sales.get(34, {"P002"}).table(), all);
    demo.post(9, {"P002"});
    EXPECT_EQ(demo.get(34, {"P002"}).table(), all);
}

TEST_F(SandboxChanges, aProspectAndItsNotesAreSharedAndGoTogether)
{
    const QString code = demo.get(15, {"Zoë's"}).column("CID").constFirst();
    EXPECT_THAT(sales.get(5, {"z"}).column("BGColor"), ElementsAre("#0000CC"));
    const QString note = demo.post(11, {code, awkward, "3"}).column("NoteID").constFirst();
    // The new note is expected as the last item of the prospect, and its id stands in "prelated",
    // where other items name a product.
    const Json row = sales.get(4, {code}).table().back();
    EXPECT_EQ(textOf(row["description"]), awkward);
    EXPECT_EQ(textOf(row["prelated"]), note);
    EXPECT_EQ(row["Oppclass"], "GT");

    // Sales deletes a prospect that demo made. Both the prospect and its note are then gone for
    // demo too.
    EXPECT_EQ(sales.get(16, {code}).status, 200);
    EXPECT_EQ(demo.get(4, {code}).status, 404);
    EXPECT_EQ(demo.get(11, {note}).status, 404);
}

TEST_F(SandboxChanges, aNewIndustrySubclassReplacesOneOfAnotherType)
{
    const auto isSubclass = [](const Json &row) { return row["Type"] > 24; };
    const Json choice = demo.get(7, {"yyzz"}).table().back();
    // Exactly one subclass must be there before and after the change: the count shows that the old
    // one was replaced, and Contains(choice) that the new one took its place.
    ASSERT_THAT(demo.get(7, {"C0001"}).table(), Contains(Truly(isSubclass)).Times(1));
    demo.post(3, {"C0001"}, {{"ProfileListID", choice["ID"]}, {"ProfileListType", choice["Type"]}});
    EXPECT_THAT(demo.get(7, {"C0001"}).table(), AllOf(Contains(Truly(isSubclass)).Times(1), Contains(choice)));
    // Each() also holds for an empty list, so the list must be shown to have rows first.
    EXPECT_THAT(demo.get(7, {"C0012"}).column("BusInd"), AllOf(Not(IsEmpty()), Each("0")));
}

TEST_F(SandboxChanges, aNotificationGoesFromDraftToEachSidesOwnState)
{
    const QString id = demo.post(50, {}, notification(-2, {3})).column("Result").constFirst();
    // Saving again under the returned id changes the same draft and replaces its recipients: {3}
    // becomes {2}, not {3, 2}.
    EXPECT_THAT(demo.post(50, {}, notification(id.toInt(), {2})).column("Result"), ElementsAre(id));
    EXPECT_THAT(demo.get(57, {id}).column("Notification_UserID"), ElementsAre("2"));
    EXPECT_THAT(demo.get(53, {"1"}).column("NotificationID"), Contains(id));
    EXPECT_THAT(sales.get(53, {"8"}).column("NotificationID"), Not(Contains(id)));

    demo.post(51, {id, "2"});
    // The third parameter picks whose state changes: 0 means the sender's own, a user id that
    // recipient's copy.
    demo.post(52, {id, "1", "0", "2"});
    EXPECT_EQ(demo.get(58).table(), Json::parse(R"([{"Read":1,"Draft":1,"Unread":2,"Sent":2}])"));
    EXPECT_EQ(sales.get(58).table(), Json::parse(R"([{"Read":2,"Draft":0,"Unread":1,"Sent":1}])"));
    const Json received = sales.get(53, {"8"}).table().front();
    EXPECT_EQ(received["Notification_StatusID"], 8);
    EXPECT_EQ(received["CustName"], "Åkesson Deli");

    // The sender removes the message from the sent box first. The recipient's copy must outlast
    // that, take state 16, and leave the received box only with the recipient's own 32.
    demo.post(52, {id, "1", "0", "4"});
    sales.post(52, {id, "1", "2", "16"});
    EXPECT_THAT(demo.get(53, {"3"}).column("NotificationID"), Not(Contains(id)));
    EXPECT_EQ(sales.get(53, {"8"}).table().front()["Notification_StatusID"], 16);
    sales.post(52, {id, "1", "2", "32"});
    EXPECT_THAT(sales.get(53, {"8"}).column("NotificationID"), Not(Contains(id)));
}

} // namespace
} // namespace zavo::test
