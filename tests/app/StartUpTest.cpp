/*
 * Checks how the application starts and wakes: which page a stored launch counter leads to, how
 * the slides of the introduction turn and are left, and what a long sleep does. StartUp reads the
 * counter from the stored properties and the slide from the carousel. A test may call start() more
 * than once, and the properties carry over to the next start unless the test replaces them.
 */
#include "tests/support/app/AppTest.h"

#include "app/Views/account/IntroCarouselPage.h"
#include "app/Views/account/LoginPage.h"

#include <QTest>

namespace zavo::test {

struct StartUp : AppTest
{
    int launchCounter() const { return properties.value(PropertyKey::wasCarouselSeen).toInt(); }
    int slide() { return item("Carousel")->property("currentIndex").toInt(); }
};

TEST_F(StartUp, TheLaunchCounterPicksTheFirstPage)
{
    // With nothing stored the count stays 0. From 8 it goes to 9 and the carousel still shows,
    // from 9 it goes to 10 and the login page shows, and INT_MAX stays put instead of overflowing.
    const struct
    {
        QVariant stored;
        int counted;
        bool carousel;
    } cases[] = {{{}, 0, true}, {8, 9, true}, {9, 10, false}, {INT_MAX, INT_MAX, false}};
    for (const auto &[stored, counted, carousel] : cases) {
        properties.values = {{PropertyKey::wasCarouselSeen, stored}};
        start();
        EXPECT_EQ(launchCounter(), counted);
        EXPECT_EQ(front<IntroCarouselPage>() != nullptr, carousel) << counted;
        EXPECT_EQ(front<LoginPage>() != nullptr, !carousel) << counted;
        EXPECT_EQ(properties.value("LabelVisibilityMode").toString(), "labeled");
    }
}

TEST_F(StartUp, OnlyLeavingFromTheLastSlideAddsFiveLaunches)
{
    start();
    EXPECT_TRUE(shows("Congratulations on choosing Vantora!"));
    EXPECT_FALSE(isShown("navigationBar"));
    screenshot("carousel");
    press(Qt::Key_Right);
    click("ActionButton");
    EXPECT_EQ(launchCounter(), 0);
    EXPECT_TRUE(front<LoginPage>());
    EXPECT_THAT(navigation().pages(), SizeIs(1));

    start();
    for (int turn = 0; turn < 5; ++turn)
        press(Qt::Key_Right);
    EXPECT_EQ(text("ActionButton"), "Skip");
    front<IntroCarouselPage>()->CarouselControlDidSelectPosition();
    EXPECT_EQ(text("ActionButton"), "Done");
    press(Qt::Key_Return);
    // The second start counts one launch and leaving from the last slide adds five: 1 + 5 = 6.
    EXPECT_EQ(launchCounter(), 6);
}

TEST_F(StartUp, SlidesTurnByDragWheelAndDot)
{
    start();
    drag(item("Carousel"), {-400, 0});
    // The index can change while the slide is still moving, so the wheel event below waits until
    // the motion has ended.
    EXPECT_TRUE(eventually([this] { return slide() == 1 && !item("Carousel")->property("moving").toBool(); }));

    const QPointF middle(400, 300);
    QWheelEvent notch(middle, middle, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &notch);
    EXPECT_EQ(slide(), 2);

    clickText("Slide 1");
    EXPECT_EQ(slide(), 0);
}

TEST_F(StartUp, TheRingFollowsTheSlideAndOnlySkipsOwnTextLeaves)
{
    start();
    press(Qt::Key_Tab);
    EXPECT_TRUE(itemWithText("Slide 1")->hasActiveFocus());
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(slide(), 2);
    EXPECT_TRUE(itemWithText("Slide 3")->hasActiveFocus());
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_TRUE(itemWithText("Slide 3")->hasActiveFocus()) << "the dots are one stop";

    const QQuickItem *skip = item("ActionButton");
    // At the height of the button's middle but far to the left of its text, where a click must not
    // leave the page.
    const QPoint farLeft(5, int(skip->mapToScene({0, skip->height() / 2}).y()));
    QTest::mouseClick(&window(), Qt::LeftButton, {}, farLeft);
    settle();
    EXPECT_TRUE(front<IntroCarouselPage>());
    click("ActionButton");
    EXPECT_TRUE(front<LoginPage>());
}

TEST_F(StartUp, TenMinutesAwayAskForTheLoginAgain)
{
    signIn();
    app->openChangeName();
    app->OnSleep();
    // Moves the start of the sleep back instead of waiting: after nine minutes the page is still
    // open, and the further 60 seconds below make ten.
    session().Sleeptime = session().Sleeptime.addSecs(-9 * 60);
    app->OnResume();
    EXPECT_THAT(navigation().pages(), SizeIs(2));

    service.forgetCalls();
    session().Sleeptime = session().Sleeptime.addSecs(-60);
    app->OnResume();
    EXPECT_EQ(text("Entry_Username"), "demo@example.com");
    EXPECT_THAT(navigation().pages(), SizeIs(1));
    EXPECT_THAT(service.calls(GET(1)), IsEmpty());
}

} // namespace zavo::test
