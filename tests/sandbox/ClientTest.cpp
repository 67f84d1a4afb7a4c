/*
 * Drives the REST client against a live sandbox and compares what it returns with the sandbox's
 * data. The fixture signs in once and shares a session with the service, which some calls fill and
 * others read. Calls that must succeed go through ok(), while sign-ins are awaited directly. Any
 * Qt log message during a test counts as a failure, so a warning that leaves the result intact is
 * still noticed.
 */
#include "sandbox/Sandbox.h"
#include "service/rest/OptionReply.h"
#include "service/rest/RestService.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <source_location>

namespace zavo::test {
namespace {

using namespace testing;

/// The value of an operation that must not fail.
template<typename T>
T ok(Pending<T> operation, std::source_location caller = std::source_location::current())
{
    // A failure is recorded without ending the test, which goes on with whatever value the outcome
    // holds. The default argument is evaluated where ok() is called, so the report names that line
    // and not this one.
    Outcome<T> outcome = await(std::move(operation));
    if (outcome.failure)
        ADD_FAILURE_AT(caller.file_name(), caller.line()) << outcome.failure->message.toStdString();
    return std::move(outcome.value);
}

/// Every operation of the client against the sandbox: the two were written apart and must agree.
class ClientOnSandbox : public Test
{
protected:
    // This body runs after all members are initialised, so the options are emplaced when the
    // sign-in of user is already over.
    ClientOnSandbox() { session.CurrentOptions.emplace(); }
    // Runs before the members are destroyed, so messages logged while the service and the sandbox
    // shut down go to the usual handler.
    ~ClientOnSandbox() override { qInstallMessageHandler(usualHandler); }

    // Declared first, so that messages from starting the sandbox and from the sign-in are caught
    // too. The lambda must not capture anything, since Qt takes a plain function pointer.
    const QtMessageHandler usualHandler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { ADD_FAILURE() << text.toStdString(); });
    // A fixed day keeps the months and dates expected below, such as "05-Mar" and "Mar-24",
    // independent of the clock.
    sandbox::Sandbox sandbox{{.today = QDate(2024, 3, 20)}};
    Session session;
    RestService service{ServerAddress::parse(sandbox.address().toString()), session};
    const ZAVOUser user = await(service.GetLogin({"demo@example.com", "demo"}));
};

TEST_F(ClientOnSandbox, account)
{
    EXPECT_EQ(user.uid, "1");
    EXPECT_EQ(user.created.date(), QDate(2023, 2, 14));
    // A refused sign-in arrives as an exception and not as a failure in an outcome, which is why
    // GetLogin does not go through ok().
    EXPECT_THROW(await(service.GetLogin({"demo@example.com", "wrong"})), Error);

    // The filter is sent as key and description joined by a colon, and the later sign-in must
    // bring back the same text, "C2:Retail".
    const FilterPair filter = ok(service.GetFilterList()).last();
    EXPECT_EQ(ok(service.UpdateFilter(filter.Key + ':' + filter.Description)), "OK");
    EXPECT_EQ(ok(service.UpdateCurrentLangAsync("tr-TR")), "OK");
    // The plus, the space, the ampersand and the letter outside ASCII must all survive the body
    // here and the query of the next sign-in; a plus read as a space would refuse the password.
    EXPECT_TRUE(wasUpdated(ok(service.UpdateZAVOOptionAsync({"Pword", user.UserId, 0, "a+b &ğ"}))));
    EXPECT_EQ(await(service.GetLogin({"demo@example.com", "a+b &ğ"})).filter, "C2:Retail");
    EXPECT_EQ(session.CurrentLang, "tr-TR");

    const UserRegistration registration{.Company = "New & Co", .Email = "new@example.com"};
    EXPECT_EQ(ok(service.RegisterNewCompanyUser(registration)), 1);
    EXPECT_EQ(ok(service.InsertRego(1, registration)), 1);
    EXPECT_EQ(ok(service.UpdateReminderAsync(registration)), 3);
    EXPECT_EQ(ok(service.VerifyCompanyRegistration("new@example.com", "123456")).value().Database, "SandboxFoods");

    session.CurrentCompany = ok(service.GetCompanyUser());
    EXPECT_TRUE(ok(service.AddAdditionalCompanyUser(session.CurrentCompany->CoToken, "extra@example.com")));
    EXPECT_TRUE(ok(service.ForgotPassword(session.CurrentCompany->CoToken, "extra@example.com")));
    // The user and two colleagues are there already, so the added user gets id 4. The shared
    // service is now signed in as that user, while user still holds the first sign-in's token.
    EXPECT_EQ(await(service.GetLogin({"extra@example.com", "demo"})).UserId, 4);
    EXPECT_TRUE(ok(service.DisconnectAcct(false)));
    EXPECT_EQ(ok(service.GetXeroInfo(user.token)), "\"Disconnected\"");
}

TEST_F(ClientOnSandbox, push)
{
    const DeviceRegistration device{user.UserId, "wns", "https://push.invalid/?a=b", {"generalZavoTag"}};
    // The id arrives as JSON text, still in its quotes, which must go before it is used in the
    // next call.
    const QString id = ok(service.PnsRegister(device.Handle)).remove('"');
    EXPECT_EQ(ok(service.PnsUpdateRegistration(id, device)), HubRegistrationResult::Stored);
    // An id that was never given out must lead to Gone. The value is read directly, so a failure
    // that comes with it would not count against the test.
    EXPECT_EQ(await(service.PnsUpdateRegistration("forgotten", device)).value, HubRegistrationResult::Gone);
    EXPECT_EQ(ok(service.NotificationReg("handle", "fcm")), 1);
    EXPECT_EQ(ok(service.UpdateNotificationReg("handle", "apns")), 1);
}

TEST_F(ClientOnSandbox, listsAndItems)
{
    EXPECT_THAT(ok(service.GetCustNameAsync(AllNamesCode)), SizeIs(121));
    EXPECT_THAT(ok(service.GetProdNameAsync(AllNamesCode)), SizeIs(60));
    EXPECT_THAT(ok(service.RefreshDataAsync("tk")), Contains(Field(&CustList::Cname, "Çınar Hotel")));
    EXPECT_THAT(ok(service.RefreshProdDataAsync("sw")), Contains(Field(&ProdList::Cname, "Äppelkaka 1 kg")));

    ok(service.AddCustFavAsync("C0001"));
    ok(service.DelCustFavAsync("C0003"));
    ok(service.AddProdFavAsync("P001"));
    ok(service.DelProdFavAsync("P003"));
    // Also matches the product lists below, so their elements must keep offering the code as
    // CustList's Cid.
    const auto code = [](const char *expected) { return Field(&CustList::Cid, expected); };
    EXPECT_THAT(ok(service.GetFavCustNameAsync()), UnorderedElementsAre(code("C0001"), code("C0002")));
    EXPECT_THAT(ok(service.RefreshProdDataAsync("Prodfav")), UnorderedElementsAre(code("P001"), code("P002")));
    EXPECT_EQ(ok(service.CreateProspectAsync("Zest")), "N0002");
    EXPECT_EQ(ok(service.DeleteProspectAsync("N0002")), "1");

    // Hides the first item, checks the count, then shows everything again; the same item must come
    // back in first place.
    const ZAVOStrings first = ok(service.GetZAVOAsync("C0001")).items.value(0);
    EXPECT_EQ(ok(service.UpdateHideItem("C0001", first)), 1);
    EXPECT_EQ(ok(service.GetZAVOAsync("C0001")).hiddenCount, 1);
    ok(service.ShowZAVOItemsAsync("C0001"));
    EXPECT_EQ(ok(service.GetZAVOAsync("C0001")).items.value(0).Description, first.Description);
    EXPECT_THAT(ok(service.GetProdZAVOAsync("P001")).items, Contains(Field(&ZAVOStrings::CRelated, "C0002")));
}

TEST_F(ClientOnSandbox, activity)
{
    const DrillDown lines = ok(service.GetCellDDAsync("C0001", "P001", "2024-03", 0));
    // Both rows are indexed below, so the test has to stop here if there are fewer.
    ASSERT_THAT(lines.rows, SizeIs(2));
    EXPECT_EQ(lines.rows[0].trandate, "05-Mar");
    // The percentage is a fraction: a margin of 25 on a sale of 100 is 0.25, not 25.
    EXPECT_NEAR(lines.rows[0].margpercent.toDouble(),
                lines.rows[0].salemargin.toDouble() / lines.rows[0].salevalue.toDouble(), 0.0001);
    EXPECT_EQ(ok(service.GetProdCellDDAsync("P001", "C0001", "2024-03", 0)).rows.value(0).name, "Alder & Finch Café");

    // The two lines behind the cell add up to the March figure that each grid must show for the
    // same customer and product.
    const Decimal march = lines.rows[0].salevalue + lines.rows[1].salevalue;
    // The last period must be March 2024 whatever the length: with 6 months its header stands 5
    // places after firstPeriodColumn. The row needs exactly that many periods, so a grid of the
    // wrong length fails even if its last figure is right.
    const auto check = [&](const Grid &grid, const QString &row, int months) {
        EXPECT_EQ(grid.textHeaders.value(grid.firstPeriodColumn + months - 1), "Mar-24");
        EXPECT_THAT(grid.rows, Contains(Truly([&](const GridRow &each) {
                        return each.CID == row && each.Periods.size() == months && each.Periods.last() == march;
                    })))
            << row.toStdString() << " over " << months;
    };
    check(ok(service.GetGridAsync("C0001", 0, 0)), "P001", 6);
    check(ok(service.Get12GridAsync("C0001", 0, 0)), "P001", 12);
    check(ok(service.Get24GridAsync("C0001", 0, 0)), "P001", 24);
    check(ok(service.GetProdGridAsync("P001", 0, 0)), "C0001", 6);
    check(ok(service.Get12ProdGridAsync("P001", 0, 0)), "C0001", 12);
    check(ok(service.Get24ProdGridAsync("P001", 0, 0)), "C0001", 24);
    // Index 11 is the last of twelve months, March. The graph covers the whole customer, so it
    // must exceed the figure for one product.
    EXPECT_GT(ok(service.GetGraphAsync("C0001", 0)).value(11).ThisYear, march);
    EXPECT_EQ(ok(service.GetProdGraphAsync("P001", 2)).value(11).CurrentMonth, "Mar");
    // A prospect without sales gives an empty grid, not a failure.
    EXPECT_THAT(ok(service.GetGridAsync("N0001", 0, 0)).rows, IsEmpty());
}

TEST_F(ClientOnSandbox, profilesAndContacts)
{
    // Must be set before the profile is updated, since that call is given no customer.
    session.CurrentCustID = "C0001";
    const ProfileList choice = ok(service.GetProfileList()).last();
    EXPECT_EQ(choice.ProfileListTypeDesc, "CB503");
    ok(service.UpdateCustProfileAsync(choice));
    const QList<ProfileList> profile = ok(service.GetCustProfileList("C0001"));
    EXPECT_EQ(profile.value(0).ProfileBusInd, 1);
    EXPECT_THAT(profile, Contains(Field(&ProfileList::ProfileListID, choice.ProfileListID)));

    EXPECT_EQ(ok(service.GetCustContactList("C0001")).value(0).Email1, "buyer@c0001.example.com");
    EXPECT_THAT(ok(service.GetCustContactsAsync("C0001")),
                AllOf(Contains(Property(&QuickContact::isEmail, true)).Times(3),
                      Contains(Property(&QuickContact::isPhone, true)).Times(3)));
}

TEST_F(ClientOnSandbox, notifications)
{
    const QList<NTFRecipient> colleagues = ok(service.GetRecipients());
    ASSERT_THAT(colleagues, SizeIs(2));
    // GetRecipients also has a side effect: it puts the user in the session as the sender, apart
    // from the list of colleagues.
    EXPECT_EQ(session.CurrentSender.value().Name, user.FriendlyName);
    const int id = ok(service.UpdateCreateNTFAsync({.MessageHead = "Hej", .SendRecipients = {colleagues[0]}}));
    EXPECT_EQ(ok(service.SendNTFAsync(id, colleagues[0].UserId)), 1);
    // Sending gives the colleague an unread copy; the sender's own state is moved to Sent by this
    // separate call, with 0 as the recipient.
    EXPECT_EQ(ok(service.UpdateNTFStatusAsync(id, user.UserId, 0, NotificationStatus::Sent)), 1);
    EXPECT_EQ(ok(service.GetNTFRecipients(id)).value(0).Status, NotificationStatus::Unread);

    // Switches the same service and session to the colleague, so the counts and the received box
    // below are the colleague's.
    await(service.GetLogin({colleagues[0].Email, "demo"}));
    ok(service.GetNTFStatusAsync());
    EXPECT_EQ(session.NTFunRead, 1);
    const NTF received = ok(service.GetNTFAsync(NotificationBox::Received)).value(0);
    EXPECT_EQ(received.MessageHead, "Hej");
    EXPECT_EQ(received.DateToShow(), "Today");
}

TEST_F(ClientOnSandbox, notesAndReminders)
{
    const QString note = QString::number(ok(service.CreateNoteAsync("P002", "", NoteKind::Threat)).NoteID);
    // The leading and trailing spaces, the line break and the quotes must come back exactly as
    // typed.
    EXPECT_EQ(ok(service.UpdateNoteAsync(note, "2", " a\n\"b\" ")).sortid, NoteKind::Opportunity);
    EXPECT_EQ(ok(service.GetNoteAsync(note)).CVNote, " a\n\"b\" ");
    EXPECT_EQ(ok(service.DeleteNoteAsync(note)), note.toInt());

    // Midnight in local time, so a time zone shift on the way there or back would show in the
    // comparison below.
    const QDateTime due = QDate(2024, 7, 1).startOfDay();
    const int id = ok(service.CreateReminderAsync(""));
    ok(service.UpdateReminderAsync(Reminder{.Reminderid = id,
                                            .Rem_Cid = "C0002",
                                            .Rem_DateStart = due.addDays(-7),
                                            .Rem_DateDue = due,
                                            .Rem_Status = ReminderStatus::Completed}));
    const Reminder stored = ok(service.GetReminderAsync(id));
    EXPECT_EQ(stored.Rem_DateDue, due);
    // No name was sent with the reminder, only the code, so the name must come from the sandbox.
    EXPECT_EQ(stored.Rem_CName, "Åkesson Deli");
    EXPECT_THAT(ok(service.GetRemindersAsync(ReminderListFilter::Default)), SizeIs(2));
    EXPECT_THAT(ok(service.GetRemindersAsync(ReminderListFilter::Current)), SizeIs(1));
}

} // namespace
} // namespace zavo::test
