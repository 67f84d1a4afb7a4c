/*
 * Checks the notification calls: the requests they send, the results they give and what they leave
 * in the session. The table is run by OperationTest, with a fresh session for each row. The tests
 * after it look at the session itself, since the counters and the current sender are stored there
 * and do not show in a call's result. They also pin down that replies to a user who has since been
 * dropped change nothing.
 */
#include "tests/service/rest/OperationCase.h"

namespace zavo::test {

namespace {

// User 7 is the one signed in by ServiceFixture, so the first row is the user's own and is left
// out of the recipients. Names are trimmed but this call keeps the blank after b@x, unlike
// GetNTFRecipients.
const QByteArray colleagues = R"({"Table":[{"UserID":7,"Email":"a@x","EmailFrom":" Ann ","Sender":1},)"
                              R"({"UserID":8,"Email":"b@x ","EmailFrom":" Bo ","Sender":0}]})";
const QByteArray counters = R"({"Table":[{"Read":1,"Draft":2,"Unread":3,"Sent":4}]})";
// Two rows show which one a call reads: UpdateCreateNTF and UpdateNTFStatus give 41 from the
// first, SendNTF gives 42 from the second.
const QByteArray results = R"({"Table":[{"Result":41},{"Result":42}]})";

// The expected body has more than is set here. For example, SendAbbrev is AN@AC, two capitals from
// each side of ann@acme, and RecipientAbbrev is BO. The empty braces near the end are a null text
// and are sent as null for OtherID, while the empty OtherName stays an empty string.
NTF draft()
{
    return {-2,
            7,
            NTFRecipient{7, "ann@acme", "Ann", 0},
            8,
            4,
            2,
            "Head",
            "a\nb",
            "ann@acme",
            "Bo",
            {{8, "b@x", "Bo", 8}},
            "C1",
            "P1",
            {},
            "Acme",
            "Bolt",
            "",
            QDateTime({2020, 1, 2}, {3, 4, 5})};
}

// GetNTFStatusAsync gives just 0 or -1, because the counters themselves go to the session. In the
// GetNTF row, 7|a@x|Ann|24 is the nested source, and the placeholders have none in its place. The
// fraction .677 is missing from the result because times are shown to the second.
const OperationCase cases[] = {
    {CALL(manager.GetNTF(NotificationBox::Sent)),
     "GET /api/ZAVO/53/?Token=TOK&Para1=3&Para2=&Para3=",
     nullptr,
     R"({"Table":[{"NotificationID":1,"SenderID":7,"Notification_StatusID":8,"TypeID":4,"SourceTypeID":2,)"
     R"("TimeSent":"2020-01-02T03:04:05.677","CustID":"C1","ProdID":"P1","CustName":"Acme","ProdName":"Bolt",)"
     R"("MessageHead":"Head","MessageText":"Text","Sender":"a@x","Recipient":"b@x","NameFrom":"Ann"}]})",
     {"1|7|7|a@x|Ann|24|8|4|2|Head|Text|a@x|b@x|C1|P1|Acme|Bolt|2020-01-02T03:04:05",
      "0|0|none|0|0|0|ERROR|No Notifications|||||||", "0|0|none|0|0|0|ERROR { 0 }|$message|||||||"}},
    {CALL(manager.GetNTFStatusAsync()),
     "GET /api/ZAVO/58/?Token=TOK&Para1=&Para2=&Para3=",
     nullptr,
     counters,
     {"0", "-1", "-1"}},
    {CALL(manager.GetRecipients()),
     "GET /api/ZAVO/102/?Token=TOK&Para1=&Para2=&Para3=",
     nullptr,
     colleagues,
     {"8|b@x |Bo|0", "-1|-|No Recipients|0", "-1|-|$message|0"}},
    {CALL(manager.GetNTFRecipients(5)),
     "GET /api/ZAVO/57/?Token=TOK&Para1=5",
     nullptr,
     R"({"Table":[{"Notification_UserID":8,"Email":" b@x ","EmailFrom":" Bo ","Notification_StatusID":16}]})",
     {"8|b@x|Bo|16", "-1| Request was not successful.||-1", "-2|$message||-2"}},
    {CALL(manager.UpdateCreateNTF(draft())),
     "POST /api/ZAVO/50/?Token=TOK",
     R"({"NotificationID":-2,"SourceID":7,"Source":{"UserId":7,"Email":"ann@acme","Name":"Ann","Status":0},)"
     R"("StatusID":8,"TypeID":4,"SourceTypeID":2,"MessageHead":"Head","MessageText":"a\nb","Sender":"ann@acme",)"
     R"("Recipient":"Bo","SendRecipients":[{"UserId":8,"Email":"b@x","Name":"Bo","Status":8}],"CustID":"C1",)"
     R"("ProdID":"P1","OtherID":null,"CustName":"Acme","ProdName":"Bolt","OtherName":"",)"
     R"("Created":"2020-01-02T03:04:05","SourceColour":"DarkMagenta","ReadColour":"LightGreen",)"
     R"("DateToShow":"02 Jan 2020","SendAbbrev":"AN@AC","RecipientAbbrev":"BO"})",
     results,
     {"41", "-1", "$code"}},
    {CALL(manager.SendNTF(5, 8)), "POST /api/ZAVO/51/?Token=TOK&Para1=5&Para2=8", "", results, {"42", "-1", "$code"}},
    {CALL(service.SendNTFAsync(5, 8)),
     "POST /api/ZAVO/51/?Token=TOK&Para1=5&Para2=8",
     "",
     R"({"Table":[{"Result":41}]})",
     {"41", "-1", "$code"}},
    {CALL(manager.UpdateNTFStatus(5, 7, 0, 2)),
     "POST /api/ZAVO/52/?Token=TOK&Para1=5&Para2=7&Para3=0&Para4=2",
     "",
     results,
     {"41", "-1", "$code"}},
};

INSTANTIATE_TEST_SUITE_P(Notifications, OperationTest, testing::ValuesIn(cases), OperationTest::name);

class NotificationsTest : public ServiceFixture
{
protected:
    // The order is read, draft, unread, sent, as in the counters row.
    QString counts() const { return fields(session.NTFRead, session.NTFDraft, session.NTFunRead, session.NTFSent); }
};

// The steps build on each other, as the session keeps its counters from one reply to the next.
TEST_F(NotificationsTest, CountersAreSetAsFarAsTheReplyReads)
{
    const auto countsAfter = [&](const QByteArray &body, int status = 200) {
        server.reply(body, status);
        await(manager.GetNTFStatusAsync());
        return counts();
    };
    EXPECT_EQ(countsAfter(counters), "1|2|3|4");
    // A refused request leaves the old counters, even with a readable body.
    EXPECT_EQ(countsAfter(table(""), 500), "1|2|3|4");
    // Reading stops at the null: 5 and 6 are stored, unread stays 3, and sent stays 4 although the
    // reply says 8.
    EXPECT_EQ(countsAfter(table(R"({"Read":5,"Draft":6,"Unread":null,"Sent":8})")), "5|6|3|4");
    // No row at all is a valid answer and sets the counters to zero.
    EXPECT_EQ(countsAfter(table("")), "0|0|0|0");
}

TEST_F(NotificationsTest, TheOwnRowBecomesTheSender)
{
    server.reply(colleagues);
    await(manager.GetRecipients());
    // The last field is 0 although the row has Sender 1, so that column is not taken as the
    // status.
    EXPECT_EQ(shown(session.CurrentSender), "7|a@x|Ann|0");
    EXPECT_FALSE(session.NTFRecipients);
}

// Both calls are started for the old user and answered after dropUser. They must fail and leave
// the new session without a sender or counters.
TEST_F(NotificationsTest, ALateReplyDoesNotReachTheNextUser)
{
    auto recipients = manager.GetRecipients();
    // The first request has to reach the server before the user is dropped; otherwise no late
    // reply would be tested.
    ASSERT_TRUE(eventually([&] { return server.requests.size() == 1; }));
    auto status = manager.GetNTFStatusAsync();
    session.dropUser();
    server.reply(colleagues);
    server.reply(counters);

    EXPECT_TRUE(await(std::move(recipients)).failure);
    EXPECT_TRUE(await(std::move(status)).failure);
    EXPECT_FALSE(session.CurrentSender);
    EXPECT_EQ(counts(), "0|0|0|0");
}

} // namespace

} // namespace zavo::test
