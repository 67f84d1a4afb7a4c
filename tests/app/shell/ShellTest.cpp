/*
 * Drives the shell of a running app: the page stack, the closing of the window, alerts, pickers
 * and tabs. Probe pages note when they appear and disappear in a list that the fixture owns, so
 * that a test can compare the whole order of events. An Answer lets a test decide when a page's
 * handler finishes and whether it fails. Dialogs hand back a task at once; the test then presses
 * keys or buttons and awaits the result.
 */
#include "app/Views/account/ChangePassword.h"
#include "app/shell/Answer.h"
#include "app/shell/BottomTabbedPage.h"
#include "app/shell/Images.h"
#include "app/shell/TabItemModel.h"
#include "tests/support/app/AppTest.h"

#include <QSignalSpy>

namespace zavo::test {

/// Notes the steps that it is given. Any page's markup would do.
class Probe : public ChangePassword
{
public:
    Probe(const PageContext &context, QString name, QStringList *steps)
        : ChangePassword(context)
        , m_name(std::move(name))
        , m_steps(steps)
    {
    }

    using PagePart::run;
    using PagePart::runSave;

    void OnAppearing() override { m_steps->append('+' + m_name); }
    void OnDisappearing() override { m_steps->append('-' + m_name); }
    // What the page answers when asked whether it may be left; tests flip the flag to make it
    // object.
    QCoro::Task<bool> mayLeave() override { co_return agrees; }

    bool agrees = true;

private:
    QString m_name;
    // Not owned. The list has to live longer than the page, which may still write to it while it
    // is being closed.
    QStringList *m_steps;
};

/// Any markup that takes a tab would do.
struct TwoTabs : BottomTabbedPage
{
    explicit TwoTabs(const PageContext &context)
        : BottomTabbedPage(context)
    {
        // The tool and both tabs are members with initializers, so they exist by the time this
        // body takes their addresses.
        second.ToolbarItems = {&tool};
        setTabs({&first, &second});
    }

    int presses = 0;
    ToolbarItem tool{"tool", {"add", "Add"}, [this] { ++presses; }};
    TabItemPage first{*this, {"first", "firstTab", "shell/TabButton", "One", "zavo", "zavo_filled"}};
    TabItemPage second{*this, {"second", "secondTab", "shell/TabButton", "Two", "settings", "settings_filled"}};
};

// Waits until the test gives the answer, then fails on true and ends quietly on false. It keeps
// only the pointer, so the Answer must live until the coroutine is done.
static QCoro::Task<> throwsIf(Answer<bool> *answer)
{
    if (co_await *answer)
        throw Error("it broke");
}

struct ShellTest : AppTest
{
    ShellTest() { start(); }
    // The app belongs to the base class and would outlive the list of steps, which its pages write
    // to, so it is taken down here first.
    ~ShellTest() override { app.reset(); }

    Probe *open(const QString &name) { return push<Probe>(name, &steps); }
    Dialogs &dialogs() { return app->shell().dialogs(); }

    QStringList steps;
};

TEST_F(ShellTest, APageGetsItsStepsHoweverItComesAndGoes)
{
    Probe *a = open("a");
    fill("PWD0", "kept");
    open("b")->agrees = false;
    // Page b objects, so it stays in front and no \"-b\" is noted.
    goBack();
    EXPECT_THAT(steps, ElementsAre("+a", "-a", "+b"));

    front<Probe>()->agrees = true;
    press(Qt::Key_Left, Qt::AltModifier);
    type("!");
    EXPECT_EQ(text("PWD0"), "kept!") << "the page comes back with its text and its focus";

    open("c");
    // Page a lies beneath c and has already noted its \"-a\", so closing it adds no step, and
    // neither does closing it again.
    navigation().close(a);
    navigation().close(a);
    app->showLoginPage(false);
    open("d");
    closeWindow();
    // The last \"-d\" comes from closing the window: pages that are torn down with it still get
    // their step.
    EXPECT_THAT(steps, ElementsAre("+a", "-a", "+b", "-b", "+a", "-a", "+c", "-c", "+d", "-d"));
    EXPECT_TRUE(closed);
}

TEST_F(ShellTest, AHandlerKeepsItsPageAliveAndItsErrorIsShown)
{
    Answer<bool> breaks;
    // Turns null when the page is deleted, which is how the test sees how long it lives.
    const QPointer<Probe> page = open("a");
    page->run(throwsIf(&breaks));
    goBack();
    QCoreApplication::processEvents();
    // The page has been left, but its handler still waits for the answer and has to hold it until
    // the error is shown.
    EXPECT_TRUE(page);

    breaks.give(true);
    EXPECT_THAT(dismissAlert(), ElementsAre("Error", "Error:it broke", "OK"));
    EXPECT_TRUE(eventually([&] { return !page; }));
}

TEST_F(ShellTest, TheWindowWaitsForSavesAndStaysWhenOneFailsOrAPageObjects)
{
    Answer<bool> failing, succeeding;
    Probe *page = open("a");
    // Unlike a handler begun with run, a save holds the window open until it ends.
    page->runSave(throwsIf(&failing));
    closeWindow();
    EXPECT_TRUE(isShown("closingIndicator"));
    failing.give(true);
    dismissAlert();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(isShown("closingIndicator"));

    // The page that objects is beneath b when the window closes, so asking the front page alone
    // would not be enough.
    page->agrees = false;
    open("b");
    closeWindow();
    EXPECT_FALSE(closed);

    page->agrees = true;
    page->runSave(throwsIf(&succeeding));
    closeWindow();
    EXPECT_FALSE(closed);
    // The save ends without an error and the close asked for earlier goes through, with no second
    // attempt.
    succeeding.give(false);
    EXPECT_TRUE(closed);
}

TEST_F(ShellTest, AlertsTakeTurnsHoldTheKeyboardAndShowPlainText)
{
    open("a");
    // All three are asked for at once, but one alert shows at a time, in the order of the calls.
    // The markup must appear as typed.
    auto first = dialogs().confirm("<b>One</b>", "<img src=\"http://127.0.0.1:1/x\">", "Yes", "No");
    auto second = dialogs().confirm("Two", "", "Yes", "No");
    auto third = dialogs().confirm("Three", "", "Yes", "No");
    EXPECT_THAT(alert(), ElementsAre("<b>One</b>", "<img src=\"http://127.0.0.1:1/x\">", "Yes", "No"));

    // Going back must not work under an alert, and two Tabs must end on one of its buttons, not in
    // the page behind it.
    press(Qt::Key_Left, Qt::AltModifier);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(window().activeFocusItem()->objectName(), "alertAccept");
    press(Qt::Key_Return);
    EXPECT_TRUE(await(std::move(first)));
    // Escape counts as the refusing button.
    press(Qt::Key_Escape);
    EXPECT_FALSE(await(std::move(second)));

    answer("No");
    // Typed without a click: the focus has to return to the page's field once the last alert is
    // gone.
    type("back");
    EXPECT_EQ(text("PWD0"), "back");

    auto tornDown = dialogs().confirm("Four", "", "Yes", "No");
    // An open alert must still give its answer when the app goes, or the code awaiting it would
    // never continue.
    app.reset();
    EXPECT_FALSE(await(std::move(tornDown)));
}

TEST_F(ShellTest, ADoubleClickDoesNotPressWhatItsFirstHalfBringsUp)
{
    auto first = dialogs().confirm("One", "", "Yes", "No");
    auto second = dialogs().confirm("Two", "", "Yes", "No");
    // The context of the connection, which ends with this object, so the lambda cannot run once
    // the test body is over.
    const QObject whileTheTestRuns;
    // Drawing as soon as the popup changes puts the second alert in place between the two clicks,
    // where the second click could hit its button.
    QObject::connect(&app->shell(), &Shell::popupChanged, &whileTheTestRuns, [this] { render(); });
    doubleClick(item("alertAccept"));
    EXPECT_TRUE(first.isReady());
    EXPECT_FALSE(second.isReady());
}

TEST_F(ShellTest, APickGivesTheRowAndEveryWayOutGivesNothing)
{
    // The result is the row's index, not its text. With two rows named Twin, only the index tells
    // the last one, 2, from the first, 0.
    auto picked = dialogs().pick({"Twin", "A & B", "Twin"});
    EXPECT_THAT(choices(), ElementsAre("Twin", "A & B", "Twin"));
    screenshot("pick");
    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_EQ(await(std::move(picked)), 2);

    const std::function<void()> waysOut[] = {
        [this] { click("CloseBtn"); },
        [this] { press(Qt::Key_Escape); },
        [this] { click("ActionButton"); },
    };
    for (const auto &leave : waysOut) {
        picked = dialogs().pick({"One"});
        leave();
        EXPECT_EQ(await(std::move(picked)), std::nullopt);
    }
    EXPECT_TRUE(isShown("Carousel")) << "a tap outside does not reach the page";

    QStringList many;
    for (int number = 0; number < 200; ++number)
        many.append(QString::number(number));
    platform.name = PlatformName::Android;
    // Each text equals its own index here, so picking \"150\" must give 150 even far down a long
    // list.
    picked = dialogs().pick(many);
    EXPECT_TRUE(isShown("inPlacePicker"));
    pick("150");
    EXPECT_EQ(await(std::move(picked)), 150);
}

TEST_F(ShellTest, OneTabIsInFrontWithItsToolbar)
{
    TwoTabs *page = push<TwoTabs>();
    EXPECT_THAT(textsIn("first"), ElementsAre("One"));
    // The tool belongs to the second tab and must not show while the first is in front.
    EXPECT_FALSE(isShown("tool"));

    click("secondTab");
    EXPECT_THAT(textsIn("second"), ElementsAre("Two"));
    EXPECT_FALSE(isShown("first"));
    click("tool");
    EXPECT_EQ(page->presses, 1);
}

TEST_F(ShellTest, ATabsIconFollowsItsStateAndThePlatform)
{
    TabItemModel tab(platform);
    tab.NormalTabIcon = "reminders";
    tab.SelectedTabIcon = "reminders_filled";
    tab.HighlightedTabIcon = "reminders_red";
    EXPECT_EQ(tab.CurrentIcon(), "ZavoDesk.Images.reminders.png");

    const QSignalSpy changes(&tab, &TabItemModel::PropertyChanged);
    // A new tab is not selected, so this changes nothing and sends no signal. The next call sends
    // two, one for the state and one for the icon that depends on it.
    tab.setSelected(false);
    tab.setSelected(true);
    EXPECT_EQ(changes, (QList<QVariantList>{{"isSelected"}, {"CurrentIcon"}}));

    tab.setHighlighted(true);
    EXPECT_EQ(tab.CurrentIcon(), "ZavoDesk.Images.reminders_red.png");
    platform.name = PlatformName::iOS;
    // Still highlighted and selected, yet iOS gets the selected icon, and by its bare name.
    EXPECT_EQ(tab.CurrentIcon(), "reminders_filled");

    // All three spellings must lead to an embedded image. QFile takes a resource path with a
    // leading colon, so that is put before the path of the URL.
    for (const char *source : {"search", "Images/search.png", "ZavoDesk.Images.search.png"})
        EXPECT_TRUE(QFile::exists(':' + ImageResourceExtension::ProvideValue(source).path())) << source;
    EXPECT_TRUE(ImageResourceExtension::ProvideValue({}).isEmpty());
}

} // namespace zavo::test
