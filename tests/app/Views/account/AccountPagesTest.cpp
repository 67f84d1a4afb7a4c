/*
 * Drives the account pages against the test service: forgotten and changed passwords, new users,
 * names and the confirmation of a registration. The tests open a page, type as a user would, and
 * judge both what the screen says and what the service received. Some hold an answer back, act in
 * the meantime and then release it. A failure or a made-up answer is lifted with restore() or
 * replaced by another answer before the same action is tried again.
 */
#include "app/Views/account/ChangePassword.h"
#include "app/Views/account/CompanyEmailPage.h"
#include "app/Views/account/LoginPage.h"
#include "app/Views/account/RegistrationConfirmationPage.h"
#include "service/Resources/Lang.h"
#include "tests/support/app/AppTest.h"
#include "tests/support/app/EventClock.h"

#include <QClipboard>

namespace zavo::test {

struct AccountPages : AppTest
{
    void changePassword(const QString &old, const QString &first, const QString &second)
    {
        fill("PWD0", old);
        fill("PWD1", first);
        fill("PWD2", second);
        click("continueButton");
        settle();
    }
};

TEST_F(AccountPages, AForgottenPasswordIsRequestedWithTheCompanysToken)
{
    properties.setValue(PropertyKey::wasCarouselSeen, 10);
    start();
    click("forgotPasswordButton");
    // The leading space and the plus sign must arrive untouched; a plus that is not encoded in a
    // URL query is commonly read as a space.
    type(" a+b@example.com");
    screenshot("forgot-password");
    service.fail(POST(19), 404);
    click("continueButton");
    EXPECT_THAT(dismissAlert(), ElementsAre("An Error Occurred", "Server response status code: NotFound", "OK"));
    EXPECT_EQ(text("emailField"), " a+b@example.com");

    // The token of this answer has to turn up in the query of the POST that follows.
    service.answer(GET(26), R"({"Table":[{"CoToken":"co","connectionstringname":"","Email":"","DataSourceType":1}]})");
    service.answer(POST(19), "{}");
    click("continueButton");
    EXPECT_THAT(dismissAlert(),
                ElementsAre("Success!", "An Email has been sent with access details to this Company ZAVO", "OK"));
    EXPECT_EQ(service.calls().last().query["Token"], "co");
    EXPECT_EQ(service.calls().last().para(1), " a+b@example.com");
    EXPECT_TRUE(front<LoginPage>());
}

TEST_F(AccountPages, AddingAUserRunsOnceAndAnswersInTheSessionLanguage)
{
    signIn();
    session().CurrentLang = "de-DE";
    app->openAddUser();
    EXPECT_EQ(title(), "New User");
    service.stall(POST(17));
    // Two returns: the first sends the form, the second must not send it again while the call is
    // held.
    type("new@example.com\n\n");
    service.waitUntilHeld(POST(17));
    EXPECT_TRUE(isShown("loader"));
    EXPECT_FALSE(isShown("continueButton"));

    service.release(POST(17));
    EXPECT_THAT(dismissAlert(), ElementsAre(Lang::Success(), Lang::EmailSentNewUser(), "in Ordnung"));
    EXPECT_THAT(service.calls(POST(17)), SizeIs(1));
    EXPECT_FALSE(front<AddUserPage>());
}

TEST_F(AccountPages, ThePasswordIsCheckedInOrderAndThenChanged)
{
    signIn();
    app->openChangePassword();
    screenshot("change-password");
    // The rows show the order of the checks. The first pair is too short as well, but the mismatch
    // is reported; 12345 has five characters, one too few; the last pair is fine and the old
    // password is wrong.
    const QStringList cases[] = {
        {"demo", "abc", "abC", "New Passwords do not match"},
        {"demo", "12345", "12345", "New Password must be at least 6 characters"},
        {"wrong", "123456", "123456", "Wrong Username or Password"},
    };
    for (const QStringList &typed : cases) {
        changePassword(typed[0], typed[1], typed[2]);
        EXPECT_THAT(dismissAlert(), ElementsAre("Error", typed[3], "Cancel"));
    }
    changePassword("", "123456", "123456");
    EXPECT_FALSE(hasPopup());
    EXPECT_THAT(service.calls(POST(39)), IsEmpty());

    // A well-formed answer that reports no updated row counts as a failure too.
    service.answer(POST(39), R"({"Table":[{"Updated":0}]})");
    changePassword("demo", "s3cr&t ü", "s3cr&t ü");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", "Error updating Password", "Cancel"));

    service.restore(POST(39));
    // The fields have kept their text, so the click alone sends the same change again.
    click("continueButton");
    settle();
    EXPECT_FALSE(front<ChangePassword>());
    signIn("demo@example.com", "s3cr&t ü");
    EXPECT_FALSE(front<LoginPage>());
}

TEST_F(AccountPages, APasswordCheckThatOutlastsItsUserLeavesTheNextOneAlone)
{
    signIn();
    app->openChangePassword();
    service.delay(GET(1));
    fill("PWD0", "demo");
    fill("PWD1", "123456");
    fill("PWD2", "123456");
    click("continueButton");
    service.waitUntilHeld(GET(1));
    // Restored while the first check is still held, so that the sign-in of the next user can make
    // its own GET(1) and get an answer.
    service.restore(GET(1));

    app->showLoginPage(false);
    fill("Entry_Username", "sales@example.com");
    click("Btn_Signin");
    ASSERT_TRUE(eventually([&] { return session().CurrentSender && session().CurrentSender->UserId == 2; }));
    const QString token = session().CurrentToken;

    service.release(GET(1));
    settle();
    // The late answer belongs to the former user and must not replace the token of the new one.
    EXPECT_EQ(session().CurrentToken, token);
    EXPECT_THAT(service.calls(POST(39)), IsEmpty());
}

TEST_F(AccountPages, TheNameIsSentOnlyUnderAKnownUserId)
{
    // The sign-in succeeds without this answer, but the user's id stays unknown, and the page then
    // refuses to send a name.
    service.fail(GET(102));
    signIn();
    const QString before = session().CurrentUser->FriendlyName;
    app->openChangeName();
    EXPECT_EQ(text("LblNewName"), before);
    // The line break sends the form and is not part of the name, which is stored without it below.
    fill("LblNewName", "Zoë <b>\n");
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", "Error updating Name", "Cancel"));
    EXPECT_THAT(service.calls(POST(39)), IsEmpty());
    EXPECT_EQ(session().CurrentUser->FriendlyName, before);

    service.restore(GET(102));
    click("continueButton");
    settle();
    EXPECT_EQ(session().CurrentUser->FriendlyName, "Zoë <b>");
    EXPECT_THAT(navigation().pages(), SizeIs(1));
    // A new sign-in fetches the name afresh, which shows that the change was stored and not just
    // kept in the session.
    signIn();
    EXPECT_EQ(session().CurrentUser->FriendlyName, "Zoë <b>");
}

TEST_F(AccountPages, AHugeNameIsChangedWholeWithoutHoldingTheWindow)
{
    // 1 << 20 makes 1,048,576 characters. They are written straight to the database, so the page
    // meets the long name when it opens.
    const QString huge(1 << 20, u'n');
    sandbox.database().execute("UPDATE users SET name = :name WHERE id = 1", {{":name", huge}});
    signIn();
    // Drops what was measured up to here, so that the sign-in does not count towards the limit
    // below.
    TimedApplication::takeLongest();
    app->openChangeName();
    EXPECT_EQ(text("LblNewName"), huge);
    click("LblNewName");
    press(Qt::Key_End);
    type("!");
    EXPECT_LT(TimedApplication::takeLongest(), 250);
    click("continueButton");
    settle();
    EXPECT_EQ(sandbox.database().query("SELECT name FROM users WHERE id = 1").rows.value(0).value(0), huge + '!');
}

TEST_F(AccountPages, AHugePasteIntoAShortNameIsTakenWholeWithoutHoldingTheWindow)
{
    const QString pasted(1 << 20, u'p');
    QGuiApplication::clipboard()->setText(pasted);
    signIn();
    const QString before = session().CurrentUser->FriendlyName;
    TimedApplication::takeLongest();
    app->openChangeName();
    click("LblNewName");
    press(Qt::Key_End);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("LblNewName"), before + pasted);
    // An edit at the very start, with over a million characters behind it, falls under the same
    // limit as the paste.
    press(Qt::Key_Home);
    type("<");
    EXPECT_LT(TimedApplication::takeLongest(), 250);
    click("continueButton");
    settle();
    EXPECT_EQ(sandbox.database().query("SELECT name FROM users WHERE id = 1").rows.value(0).value(0),
              '<' + before + pasted);
}

TEST_F(AccountPages, ARegistrationIsConfirmedWithItsCode)
{
    start();
    push<RegistrationConfirmationPage>("boss@example.com");
    EXPECT_EQ(title(), "Email Verification");
    EXPECT_FALSE(isShown("backButton"));
    click("continueButton");
    EXPECT_THAT(dismissAlert(), ElementsAre("Warning", "Enter confirmation code before continuing.", "OK"));

    service.stall(POST(16));
    fill("codeField", "wrong\n");
    service.waitUntilHeld(POST(16));
    // Cancelled while the call is held: the error that comes with the answer is still shown, and
    // the page is still there for a second try.
    click("cancelButton");
    service.release(POST(16));
    EXPECT_EQ(dismissAlert().value(0), "Error");

    // The null in DBO_User is shown as N/A.
    service.answer(POST(16), R"({"Table":[{"Database":"acme","Token":"tok","DBO_User":null,"Password":"x"}]})");
    click("continueButton");
    EXPECT_EQ(text("databaseNameLabel"), "acme");
    EXPECT_EQ(text("adminLoginLabel"), "N/A");
    EXPECT_EQ(text("companyTokenLabel"), "tok");
    EXPECT_EQ(title(), "Registration finished");
    screenshot("registration-finished");
    click("backToLoginButton");
    EXPECT_THAT(navigation().pages(), SizeIs(1));
}

} // namespace zavo::test
