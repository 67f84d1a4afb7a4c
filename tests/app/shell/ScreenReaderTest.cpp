/*
 * Looks at the window through Qt's accessibility interfaces, as a screen reader does, rather than
 * through the items themselves. The fixture's helpers walk the readable nodes and gather names by
 * role and state, and the tests compare those lists while pages open, requests hang and the
 * calendar moves. Points and the focus are asked of the window's own interface.
 */
#include "tests/support/app/AppTest.h"

#include <QAccessible>
#include <QLocale>

namespace zavo::test {
namespace {

class ScreenReader : public AppTest
{
protected:
    /// What a screen reader would find and should not: something hidden, or an indicator or heading without a name.
    QStringList faults()
    {
        QStringList found;
        for (QAccessibleInterface *node : readable()) {
            const QString what = QString("%1 (%2)").arg(node->object()->objectName(), node->text(QAccessible::Name));
            if (node->state().invisible)
                found << "hidden " + what;
            const bool needsName = node->role() == QAccessible::ProgressBar || node->role() == QAccessible::Heading;
            if (needsName && node->text(QAccessible::Name).isEmpty())
                found << "unnamed " + what;
        }
        return found;
    }
    QStringList progressBars()
    {
        QStringList names;
        for (QAccessibleInterface *node : readable()) {
            if (node->role() == QAccessible::ProgressBar)
                names << node->text(QAccessible::Name);
        }
        return names;
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    QStringList daysThat(bool (*holds)(const QAccessible::State &))
    {
        QStringList days;
        for (QAccessibleInterface *node : readable()) {
            if (node->role() == QAccessible::Button && holds(node->state()))
                days << node->text(QAccessible::Name);
        }
        return days;
    }
    QAccessibleInterface *reader() { return QAccessible::queryAccessibleInterface(&window()); }
};

TEST_F(ScreenReader, FindsOnlyWhatIsShownAndAnIndicatorOnlyWhileItRuns)
{
    signIn();
    EXPECT_THAT(faults(), IsEmpty()) << "the main page";
    EXPECT_THAT(progressBars(), IsEmpty());

    // The request is held before the click, because an answer that came at once could remove the
    // indicator before it is looked for.
    service.stall(GET(4));
    click(row("CustomerListView", "Alder & Finch Café"));
    service.waitUntilHeld(GET(4));
    EXPECT_THAT(progressBars(), ElementsAre("Loading"));
    EXPECT_THAT(faults(), IsEmpty()) << "a customer opening";
    service.release(GET(4));
    settle();
    EXPECT_THAT(faults(), IsEmpty()) << "the customer page";

    app->openChangePassword();
    settle();
    EXPECT_THAT(faults(), IsEmpty()) << "the change-password page, which has no title";
    EXPECT_THAT(progressBars(), IsEmpty());
}

TEST_F(ScreenReader, PointsAndTheFocusFindNothingHidden)
{
    signIn();
    QQuickItem *field = item("searchField");
    // A screen reader points on the screen.
    const QPoint middle = field->mapToGlobal(field->boundingRect().center()).toPoint();
    field->forceActiveFocus();
    // Both ways must find the field while it is shown; otherwise the checks after hiding it could
    // pass without meaning anything.
    ASSERT_EQ(reader()->focusChild()->object(), field);
    ASSERT_EQ(reader()->childAt(middle.x(), middle.y())->object(), field);

    // It keeps the focus while hidden.
    field->setVisible(false);
    EXPECT_EQ(reader()->focusChild(), nullptr);
    const QAccessibleInterface *found = reader()->childAt(middle.x(), middle.y());
    // Either nothing lies at that point any more, or something that is visible.
    EXPECT_TRUE(!found || qobject_cast<QQuickItem *>(found->object())->isVisible());
}

TEST_F(ScreenReader, HearsWhichDayIsChosenAndWhichIsToday)
{
    start();
    const QDate today = QDate::currentDate();
    // A neighbouring day in the same month as today: on the 14th it is the 13th, and on the 1st it
    // is the 2nd. It has to differ from today, or the selected and the checked day could not be
    // told apart.
    const QDate chosen = today.addDays(today.day() == 1 ? 1 : -1);
    auto picking = app->shell().dialogs().pickDate("Due", chosen);
    item("calendar");
    // The state flags are bit fields of a wider integer type, so the return type is spelled out to
    // make the lambda fit the pointer that daysThat takes.
    const auto selected = [](const QAccessible::State &state) -> bool { return state.selected; };
    const auto checked = [](const QAccessible::State &state) -> bool { return state.checked; };
    EXPECT_THAT(daysThat(selected), ElementsAre(QLocale().toString(chosen)));
    EXPECT_THAT(daysThat(checked), ElementsAre(QLocale().toString(today)));

    press(Qt::Key_Down);
    // Down moves the choice by one week, from the 13th to the 20th for example, while Escape below
    // ends the picking without a date.
    EXPECT_THAT(daysThat(selected), ElementsAre(QLocale().toString(chosen.addDays(7))));
    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(picking)), std::nullopt);
}

} // namespace
} // namespace zavo::test
