/*
 * Drives the login page of the running app by keys, clicks and field texts, then checks what is
 * left behind: page stack, session, stored properties, saved passwords and recorded service calls.
 * GET(1) is the request that decides a sign-in, so the tests script its outcome before the click
 * or start that sends it. To look at the state in between, they stall it, wait until it is held,
 * check the page, and then release and settle. A successful sign-in stores what the next start()
 * uses to sign in silently, which is why several tests begin with signIn().
 */
#include "app/Views/account/LoginPage.h"

#include "tests/support/app/AppTest.h"

#include <QAccessible>

namespace zavo::test {

struct Login : AppTest
{
    // The property has to be set before start(), because the first page is chosen while the app
    // starts.
    void startAtLogin()
    {
        properties.setValue(PropertyKey::wasCarouselSeen, 10);
        start();
    }

    // Needs both signs: the page has gone and the stored flag is true. A flag that was never
    // written reads as false.
    bool signedIn() { return !front<LoginPage>() && properties.value(PropertyKey::isUserSignedIn).toBool(); }
};

TEST_F(Login, SignsInByKeyboardAndRegistersTheChannel)
{
    startAtLogin();
    item("Entry_Username");
    screenshot("login");
    // No field is named here, so the user name must have the focus from the start. The first
    // newline moves on to the password, the second submits.
    type("demo@example.com\ndemo\n");
    settle();

    EXPECT_TRUE(signedIn());
    EXPECT_THAT(navigation().pages(), SizeIs(1));
    EXPECT_EQ(session().CurrentUserName, "demo@example.com");
    EXPECT_EQ(credentials.passwords.value("demo@example.com"), "demo");

    QList<Endpoint> order;
    // first(4) needs at least four recorded calls. Later ones are left open, but these four must
    // come in exactly this order.
    for (const Call &call : service.calls().first(4))
        order.append(call.endpoint);
    EXPECT_THAT(order, ElementsAre(GET(1), POST(43), POST(44), GET(58)));
    EXPECT_EQ(service.calls(POST(44)).value(0).body,
              R"({"UserId":1,"Platform":"wns","Handle":"https://push.example.invalid/channel?id=1",)"
              R"("Tags":["generalZavoTag"]})");
}

TEST_F(Login, EachFailureHasItsAlertAndChangesNothing)
{
    // An empty password is refused before anything is sent, hence no calls at all. The user name
    // stays in its field for the attempts that follow.
    signIn("demo@example.com", "");
    EXPECT_THAT(dismissAlert(), ElementsAre("Login Error", "Please fill the fields correctly.", "OK"));
    EXPECT_THAT(service.calls(), IsEmpty());

    fill("Entry_Password", "wrong-secret");
    click("Btn_Signin");
    EXPECT_THAT(alert(), ElementsAre("Login Error", "Wrong Username or Password", "OK"));
    EXPECT_FALSE(isShown("activityIndicator"));
    screenshot("alert");
    answer("OK");

    service.fail(GET(1), 503);
    click("Btn_Signin");
    EXPECT_THAT(dismissAlert(), ElementsAre("Login Error", "Server responded with code ServiceUnavailable.", "OK"));

    // The wording for a dropped connection is not pinned. What counts is that title, message and
    // button, joined into one text, do not repeat the typed password.
    service.drop(GET(1));
    click("Btn_Signin");
    EXPECT_FALSE(dismissAlert().join(' ').contains("wrong-secret"));

    EXPECT_FALSE(signedIn());
    EXPECT_EQ(text("Entry_Password"), "wrong-secret");
    EXPECT_THAT(credentials.passwords, IsEmpty());
}

TEST_F(Login, ButtonsDoNothingWhileASignInRuns)
{
    startAtLogin();
    service.stall(GET(1));
    fill("Entry_Username", "demo@example.com");
    fill("Entry_Password", "demo");
    // The first click starts the sign-in and the other three must be ignored. One recorded GET(1)
    // after the release shows that the second click was not merely postponed.
    for (const char *button : {"Btn_Signin", "Btn_Signin", "forgotPasswordButton", "registerButton"})
        click(button);
    service.waitUntilHeld(GET(1));
    EXPECT_TRUE(isShown("activityIndicator"));
    EXPECT_TRUE(front<LoginPage>());

    service.release(GET(1));
    settle();
    EXPECT_THAT(service.calls(GET(1)), SizeIs(1));
    EXPECT_THAT(launcher.links, IsEmpty());
}

TEST_F(Login, ALaterStartSignsInSilentlyOrFallsBackToTheForm)
{
    signIn();
    service.stall(GET(1));
    start();
    service.waitUntilHeld(GET(1));
    EXPECT_TRUE(shows("Signing in..."));
    EXPECT_FALSE(isShown("userDataStack"));
    // The silent sign-in has already sent its request. Forgetting it here means that a GET(1)
    // counted below could come only from the typed keys.
    service.forgetCalls();
    type("x\n\n");
    service.release(GET(1));
    settle();
    EXPECT_THAT(service.calls(GET(1)), IsEmpty()) << "the hidden form takes no keys";
    ASSERT_TRUE(signedIn());

    credentials.passwords["demo@example.com"] = "outdated";
    start();
    EXPECT_THAT(dismissAlert(), Contains("Wrong Username or Password"));
    EXPECT_EQ(text("Entry_Username"), "demo@example.com");
    EXPECT_EQ(text("Entry_Password"), "outdated");
    EXPECT_FALSE(shows("Signing in..."));

    service.forgetCalls();
    // QVariant turns the text "true" into true with toBool(), so the app has to look at the type
    // of the stored value as well.
    properties.setValue(PropertyKey::isUserSignedIn, "true");
    start();
    item("userDataStack");
    EXPECT_THAT(service.calls(GET(1)), IsEmpty()) << "only a boolean counts";
}

TEST_F(Login, WithoutAStoredPasswordALaterStartShowsTheFormWithTheName)
{
    signIn();
    // As without a keychain: the login is remembered, its password is not.
    credentials.passwords.clear();
    service.forgetCalls();
    start();
    settle();
    EXPECT_FALSE(hasPopup());
    EXPECT_TRUE(isShown("userDataStack"));
    EXPECT_EQ(text("Entry_Username"), "demo@example.com");
    EXPECT_EQ(text("Entry_Password"), "");
    EXPECT_THAT(service.calls(GET(1)), IsEmpty());
}

TEST_F(Login, EscapeOrBackStopsTheWaitForASignIn)
{
    signIn();
    // Each pass stops two waits, first the silent sign-in and then one begun from the form. It
    // ends signed in, which the start() of the next pass relies on.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Left, Qt::AltModifier}}) {
        service.stall(GET(1));
        start();
        service.waitUntilHeld(GET(1));
        press(key, modifiers);
        EXPECT_TRUE(isShown("userDataStack"));
        EXPECT_FALSE(shows("Signing in..."));
        // Long before the deadline of the request, which is beyond the wait of the test.
        EXPECT_TRUE(eventually([this] { return service.abandoned(GET(1)) == 1; }));

        click("Btn_Signin");
        // The abandoned request still counts as held, so the new one is the second.
        service.waitUntilHeld(GET(1), 2);
        EXPECT_TRUE(isShown("activityIndicator"));
        press(key, modifiers);
        EXPECT_FALSE(isShown("activityIndicator"));
        EXPECT_TRUE(eventually([this] { return service.abandoned(GET(1)) == 2; }));
        EXPECT_EQ(app->ZAVOManager.pendingRequests(), 0);

        service.release(GET(1));
        settle();
        EXPECT_FALSE(hasPopup());
        EXPECT_TRUE(front<LoginPage>()) << "the late answers are dropped";
        click("Btn_Signin");
        settle();
        EXPECT_TRUE(signedIn());
        service.forgetCalls();
    }
}

TEST_F(Login, ASignInWhosePageWasReplacedEndsQuietly)
{
    // A late success would store the password and the flag, a late refusal would raise an alert.
    // With the page replaced, neither may happen.
    for (const QString password : {"demo", "wrong"}) {
        startAtLogin();
        service.stall(GET(1));
        fill("Entry_Username", "demo@example.com");
        fill("Entry_Password", password);
        click("Btn_Signin");
        service.waitUntilHeld(GET(1));
        app->showLoginPage(false);

        service.release(GET(1));
        settle();
        EXPECT_FALSE(hasPopup());
        EXPECT_FALSE(properties.value(PropertyKey::isUserSignedIn).toBool());
        EXPECT_THAT(credentials.passwords, IsEmpty());
    }
}

TEST_F(Login, AScreenReaderGetsOnlyTheMaskOfThePassword)
{
    signIn();
    app->showLoginPage(false);
    ASSERT_EQ(text("Entry_Password"), "demo");

    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(item("Entry_Password"));
    // displayText is what the field paints, so it holds mask characters and not "demo". The range
    // 0 to 4 below spans the whole password.
    const QString mask = item("Entry_Password")->property("displayText").toString();
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_EQ(field->text(QAccessible::Name), "Password");
    EXPECT_EQ(field->text(QAccessible::Value), mask);
    EXPECT_EQ(field->textInterface()->text(0, 4), mask);
}

TEST_F(Login, ASecondUserInheritsNothing)
{
    signIn();
    // Leftovers of the first user, put in by hand. The second sign-in must clear the customer
    // search, and the request at the end must carry 2 although the sender was set to user 1.
    session().CurrentSender = NTFRecipient{.UserId = 1};
    session().CurrentCustFilter = "searched";
    session().CurrentCustID = "C0001";
    app->showLoginPage(false);
    fill("Entry_Username", "sales@example.com");
    click("Btn_Signin");
    settle();
    EXPECT_EQ(session().CurrentCustFilter, "");
    EXPECT_EQ(session().CurrentCustID, "");

    app->openChangeName();
    click("continueButton");
    settle();
    EXPECT_TRUE(service.calls(POST(39)).value(0).body.contains(R"("SortId":2,)"));
}

TEST_F(Login, ThePushChannelFollowsThePlatformAndNeverStopsASignIn)
{
    // An empty sent means that no registration is expected: the count must be 0, and the contains
    // check then holds for any body.
    const struct
    {
        QString platform, token, sent;
    } cases[] = {
        {"UWP", "", ""},
        {"Android", "", ""},
        {"Android", "t1", R"("Platform":"fcm","Handle":"t1")"},
        {"iOS", "t2", R"("Platform":"apns","Handle":"t2")"},
    };
    // Without a channel the UWP case has nothing to register, just like Android without a token.
    pushService.channel.clear();
    for (const auto &[name, token, sent] : cases) {
        SCOPED_TRACE(name.toStdString());
        platform.name = name;
        preferences.setValue(PropertyKey::FcmToken, token);
        service.forgetCalls();
        signIn();
        EXPECT_TRUE(signedIn());
        EXPECT_THAT(service.calls(POST(44)), SizeIs(sent.isEmpty() ? 0 : 1));
        EXPECT_TRUE(service.calls(POST(44)).value(0).body.contains(sent.toUtf8()));
    }
    EXPECT_TRUE(QFile::exists(platform.documentsFolder + "/LoginUser.db3"));
}

TEST_F(Login, ADamagedLoginStoreIsReportedAndDoesNotLockTheUserOut)
{
    // The store is filled with bytes that are no SQLite database, before the app starts and opens
    // it. One alert comes at the start and another during the sign-in, which still has to succeed.
    QFile store(platform.dataFolder + "/LoginUser.db3");
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(4096, 'x'));
    store.close();

    startAtLogin();
    EXPECT_TRUE(dismissAlert().value(1).startsWith("Error:" + store.fileName()));
    type("demo@example.com\ndemo\n");
    EXPECT_EQ(dismissAlert().value(0), "Error");
    settle();
    EXPECT_TRUE(signedIn());
}

TEST_F(Login, BothBottomButtonsOpenTheRegistrationPage)
{
    // The path of the server address is replaced, not extended: /base becomes /admin/.
    platform.server = QUrl("https://api.example.invalid/base");
    startAtLogin();
    click("demoButton");
    // Refused links are recorded too, so the list below has two entries, and the refusal shows as
    // an alert.
    launcher.takesLinks = false;
    click("registerButton");
    EXPECT_THAT(launcher.links,
                ElementsAre("https://api.example.invalid/admin/", "https://api.example.invalid/admin/"));
    EXPECT_EQ(alert().value(0), "Error");
}

} // namespace zavo::test
