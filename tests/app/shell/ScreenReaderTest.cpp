#include "tests/support/app/AppTest.h"

#include <QAccessible>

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
};

TEST_F(ScreenReader, FindsOnlyWhatIsShownAndAnIndicatorOnlyWhileItRuns)
{
    signIn();
    EXPECT_THAT(faults(), IsEmpty()) << "the main page";
    EXPECT_THAT(progressBars(), IsEmpty());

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

} // namespace
} // namespace zavo::test
