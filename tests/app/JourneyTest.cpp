/*
 * Replays the legs of journey() in two ways: as one whole day with a working service, and as
 * single legs in which one endpoint fails, answers garbage or answers late. Journey holds the
 * common walk and gathers the alert texts that later checks read. A fault run walks the set-up
 * with the service intact, breaks the endpoint, goes as far as the screen allows, restores the
 * service and then judges what the user was told. Unless the window has closed, the user goes
 * home, and a leg whose work is not stored is tried again.
 */
#include "tests/app/JourneyLegs.h"
#include "tests/support/app/AppTest.h"

#include <QAccessible>

#include <algorithm>
#include <set>

namespace zavo::test {
namespace {

struct Fault
{
    enum Answer { ServerError, Garbage, Dropped, Proper };
    enum Meanwhile { Nothing, GoesBack, ClosesWindow };

    const char *name;
    Answer answer;
    /// Unless it is nothing, the call stalls until the user has done this.
    Meanwhile meanwhile = Nothing;
};

constexpr Fault faults[] = {
    {"ServerError", Fault::ServerError},
    {"Garbage", Fault::Garbage},
    {"Dropped", Fault::Dropped},
    {"LateAfterBack", Fault::Proper, Fault::GoesBack},
    {"LateAfterClose", Fault::Proper, Fault::ClosesWindow},
    {"DroppedAfterBack", Fault::Dropped, Fault::GoesBack},
    {"DroppedAfterClose", Fault::Dropped, Fault::ClosesWindow},
};

// Invalid in two ways: the byte 0xFF never occurs in UTF-8, and the JSON breaks off inside an
// array.
const QByteArray garbage = "<html>\xFF{\"Table\":[{\"Result\":1,";

/// These promise no content: their status alone says that the work was done, so garbage comes after the work.
const std::set<Endpoint> answeredByStatus{POST(1),  POST(3),  POST(6),  POST(7),  POST(8), POST(9),
                                          POST(10), POST(14), POST(22), POST(29), GET(14)};

struct Case
{
    const Leg *leg;
    Endpoint endpoint;
    Fault fault;

    // PrintToStringParamName makes the test's name from this, such as SignIn_Get1_ServerError.
    // Such names may hold just letters, digits and underscores and must be unique, so a leg must
    // not list an endpoint twice.
    friend void PrintTo(const Case &one, std::ostream *out)
    {
        *out << one.leg->name << (one.endpoint.isPost ? "_Post" : "_Get") << one.endpoint.code << '_' << one.fault.name;
    }
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Leg &leg : journey()) {
        for (const Endpoint endpoint : leg.endpoints) {
            for (const Fault &fault : faults)
                all.push_back({&leg, endpoint, fault});
        }
    }
    return all;
}

void collectIndicators(QQuickItem *item, QStringList &running)
{
    // Other items may have a running property too, so the accessible role decides. Hidden children
    // are searched as well, so an indicator that spins out of sight is found.
    if (item->property("running").toBool()
        && QAccessible::queryAccessibleInterface(item)->role() == QAccessible::ProgressBar)
        running.append(item->objectName());
    for (QQuickItem *child : item->childItems())
        collectIndicators(child, running);
}

class Journey : public AppTest
{
protected:
    void startAtLogin()
    {
        // With 9 or more stored launches the application opens on the login page and not on the
        // carousel.
        properties.setValue(PropertyKey::wasCarouselSeen, 10);
        start();
    }

    void take(const Step &step)
    {
        QQuickItem *target = nullptr;
        // Tries the lookup again until it gives an item, and keeps the last result for the action.
        // Throwing ends the whole test from any depth, where an ASSERT would return from this
        // method alone.
        if (!eventually([&] { return (target = step.find(*this)) != nullptr; }))
            throw std::runtime_error("The user never saw: " + step.what.toStdString());
        step.act(*this, target);
    }

    void walk(const std::vector<Step> &steps)
    {
        for (const Step &step : steps) {
            take(step);
            settle();
        }
    }

    /// Reads each alert and takes the answer that gives nothing up, until every handler has ended.
    void readAlerts()
    {
        for (settle(); hasPopup(); settle()) {
            // Counts texts and not alerts: at three texts an alert, the twelfth alert since the
            // list was cleared is one too many.
            if (alerts.size() > 30)
                throw std::runtime_error("The alerts never end: " + alerts.join(" | ").toStdString());
            alerts += dismissAlert();
        }
    }

    void goHome()
    {
        for (readAlerts(); navigation().canGoBack(); readAlerts()) {
            // Kept for the comparison alone. If the same page is still on top after going back,
            // the loop would never end.
            const Page *page = navigation().top();
            goBack();
            readAlerts();
            if (navigation().top() == page)
                throw std::runtime_error("The user cannot leave " + title().toStdString());
        }
    }

    void expectAtRest()
    {
        QStringList indicators;
        collectIndicators(window().contentItem(), indicators);
        EXPECT_THAT(indicators, IsEmpty()) << "An indicator is left running.";
        EXPECT_EQ(app->ZAVOManager.pendingRequests(), 0);
    }

    /// With a service that works.
    void complete(const Leg &leg)
    {
        walk(leg.setUp);
        // A condition that already holds before the steps would also hold after them, even if they
        // did nothing.
        ASSERT_TRUE(leg.isStored.isEmpty() || !isStored(leg)) << "The leg proves nothing.";
        // Alerts from the way here or from an earlier fault must not count against this leg.
        alerts.clear();
        walk(leg.steps);
        readAlerts();
        EXPECT_FALSE(wasToldOfFailure()) << alerts.join(" | ").toStdString();
        EXPECT_TRUE(leg.looksDone({*this, alerts}));
        EXPECT_TRUE(leg.isStored.isEmpty() || isStored(leg));
        expectAtRest();
    }

    void expectToClose()
    {
        closeWindow();
        readAlerts();
        EXPECT_TRUE(closed) << alerts.join(" | ").toStdString();
    }

    // An empty condition would leave a bare SELECT, so callers check isEmpty() first.
    bool isStored(const Leg &leg) { return sandbox.database().value("SELECT " + leg.isStored).toBool(); }
    bool wasToldOfFailure() const { return !alerts.filter("Error").isEmpty(); }

    QStringList alerts;
};

TEST_F(Journey, RunsThroughADayAndCallsJustTheListedEndpoints)
{
    std::set<Endpoint> listed;
    std::set<Endpoint> called;
    startAtLogin();
    for (const Leg &leg : journey()) {
        SCOPED_TRACE(leg.name);
        complete(leg);
        goHome();
        listed.insert(leg.endpoints.begin(), leg.endpoints.end());
    }
    expectToClose();
    // Read after the window has closed, so that calls sent on the way out count too.
    for (const Call &call : service.calls())
        called.insert(call.endpoint);
    EXPECT_THAT(called, testing::ContainerEq(listed));
}

class JourneyWithFault : public Journey, public testing::WithParamInterface<Case>
{
protected:
    void breakEndpoint()
    {
        // The sign-in or the set-up may have called the same endpoint already, as with GET(5);
        // hasStruck() must see just the calls from here on.
        service.forgetCalls();
        if (fault.meanwhile != Fault::Nothing)
            service.stall(endpoint);
        else if (fault.answer == Fault::ServerError)
            service.fail(endpoint);
        else if (fault.answer == Fault::Dropped)
            service.drop(endpoint);
        else if (answeredByStatus.contains(endpoint))
            service.replaceAnswer(endpoint, garbage);
        else
            service.answer(endpoint, garbage);
    }

    /// The user goes on for as long as the screen allows: up to a stall, an error, or a control that is missing.
    void goAsFarAsPossible()
    {
        for (const Step &step : leg.steps) {
            // Before the fault has struck, a missing control is a plain error and take() throws.
            // After it, the leg may end early here without blame, and tookAllSteps stays false.
            if (hasStruck() && (isStalled() || showsError() || !step.find(*this)))
                return;
            take(step);
            ASSERT_TRUE(eventually([this] { return isStalled() || isIdle() || hasPopup(); })) << "It hangs.";
            hasTyped = hasTyped || (!leg.typed.isEmpty() && shows(leg.typed));
        }
        tookAllSteps = true;
    }

    void actDuringStall()
    {
        // So that each run has come equally far.
        ASSERT_TRUE(
            eventually([this] { return app->ZAVOManager.pendingRequests() == service.calls(endpoint).size(); }));
        while (isShown("alert"))
            alerts += dismissAlert();

        if (fault.meanwhile == Fault::GoesBack) {
            press(Qt::Key_Left, Qt::AltModifier);
        } else {
            // Has to be asked before closing, since the screen is gone once the application has
            // been reset; expectHonesty() uses it if the window did close.
            lookedDoneAtClose = leg.looksDone({*this, alerts});
            closeWindow();
        }
        // A program that has ended sends nothing more.
        if (closed)
            app.reset();
        else if (fault.answer == Fault::Dropped)
            service.drop(endpoint);
        else
            service.release(endpoint);
    }

    void expectHonesty()
    {
        if (leg.isStored.isEmpty() || isStored(leg))
            return;
        const bool wentBack = fault.meanwhile == Fault::GoesBack;
        if (tookAllSteps) {
            EXPECT_FALSE(closed ? lookedDoneAtClose : leg.looksDone({*this, alerts, wentBack}))
                << "It looks done, but the service does not have it.";
        }
        // Whoever leaves half-way, or before signing in, expects nothing.
        const bool expectsIt = fault.meanwhile == Fault::Nothing || (tookAllSteps && !isSignIn());
        // For example, if the call of the last step is dropped after the user went back, an alert
        // must still say so. If the user went back with steps still to take, silence is accepted.
        if (expectsIt && !leg.failsQuietly)
            EXPECT_TRUE(wasToldOfFailure()) << "It failed in silence.";
        // Text that was on screen and is not stored must survive, so a window that closed counts
        // as a loss as well.
        if (hasTyped)
            EXPECT_TRUE(!closed && isTypedTextInReach()) << "The typed text is lost.";
    }

    /// A page that was covered when its save failed still holds the text.
    bool isTypedTextInReach()
    {
        if (!shows(leg.typed) && navigation().canGoBack()) {
            goBack();
            readAlerts();
        }
        return shows(leg.typed);
    }

    bool isSignIn() const { return &leg == &journey().front(); }
    bool hasStruck() const { return !service.calls(endpoint).isEmpty(); }
    bool isStalled() const { return fault.meanwhile != Fault::Nothing && hasStruck(); }
    bool isIdle() { return app->shell().handlers().running() == 0; }
    bool showsError() { return isShown("alert") && text("alertTitle").contains("Error"); }

    const Leg &leg = *GetParam().leg;
    const Endpoint endpoint = GetParam().endpoint;
    const Fault fault = GetParam().fault;
    bool tookAllSteps = false;
    bool hasTyped = false;
    bool lookedDoneAtClose = false;
};

TEST_P(JourneyWithFault, NothingHangsOrIsLostOrLooksDoneThatIsNot)
{
    startAtLogin();
    if (!isSignIn())
        walk(journey().front().steps);
    walk(leg.setUp);

    breakEndpoint();
    ASSERT_NO_FATAL_FAILURE(goAsFarAsPossible());
    // Catches a leg that lists an endpoint its steps never call. The request may still go out
    // after the last step, hence the wait.
    ASSERT_TRUE(eventually([this] { return hasStruck(); })) << "The leg does not call this endpoint.";
    if (isStalled())
        ASSERT_NO_FATAL_FAILURE(actDuringStall());
    if (app) {
        settle();
        // Restored after everything has settled, so that the fault covers all that the steps set
        // off.
        service.restore(endpoint);
        readAlerts();
        expectAtRest();
    }
    expectHonesty();
    if (closed)
        return;

    // Nothing of the failure may stick: with the service back, a second try works.
    goHome();
    // complete() demands that the work is still undone, so a leg whose work got through is not
    // repeated.
    if (leg.isStored.isEmpty() || !isStored(leg)) {
        // The way to a leg may hide an item, and must find it again.
        sandbox.database().execute("DELETE FROM hidden_items");
        complete(leg);
    }
    expectToClose();
}

INSTANTIATE_TEST_SUITE_P(Each, JourneyWithFault, testing::ValuesIn(cases()), testing::PrintToStringParamName());

} // namespace
} // namespace zavo::test
