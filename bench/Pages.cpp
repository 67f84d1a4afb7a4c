/*
 * Runs the client's own pages in this process against a sandbox service in another, and measures
 * what a user would notice. grid() gives a ratio of two times to show a table, one with a hundred
 * times the rows of the other. leak() and stall() have no baseline: they give kilobytes kept for
 * each visit to a customer, and the longest time that TimedApplication reports while a large
 * customer list loads. Each signs in first, and the locals are declared so that the client goes
 * before the service it talks to.
 */
#include "app/Views/analysis/ActivityTab.h"
#include "bench/Benchmarks.h"
#include "bench/Client.h"
#include "bench/Measure.h"
#include "bench/SandboxProcess.h"
#include "tests/support/app/EventClock.h"
#include "tests/support/app/ServiceProxy.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <optional>

namespace zavo::bench {
namespace {

constexpr auto gridOf24Months = test::GET(44);

// Each row has 24 month columns, from "2024-01" to "2025-12", with values from -500.00 to
// 19999.99. As the seed is fixed and each row takes 24 draws, a reply of 50 rows equals the first
// 50 rows of a reply of 5000.
QByteArray gridReply(int rowCount)
{
    QRandomGenerator random(1);
    QStringList rows;
    for (int row = 0; row < rowCount; ++row) {
        QString cells = QString(R"("Code":"P%1","Product":"Espresso Beans No. %1")").arg(row);
        for (int month = 0; month < 24; ++month) {
            cells += QString(R"(,"%1":%2)")
                         .arg(QDate(2024, 1, 1).addMonths(month).toString("yyyy-MM"))
                         .arg(random.bounded(-50'000, 2'000'000) / 100.0, 0, 'f', 2);
        }
        rows.append('{' + cells + '}');
    }
    return (R"({"Table":[)" + rows.join(',') + "]}").toUtf8();
}

/// On a customer's Activity tab, from the reply's arrival to the frame that shows its rows.
double millisecondsToShow(const QByteArray &reply, Client &client, test::ServiceProxy &service)
{
    client.openCustomer();
    // value(1) gives null when there is no second tab, and the cast gives null for a tab of
    // another type, so one check covers both.
    auto *tab = qobject_cast<ActivityTab *>(client.tabs().value(1));
    require(tab, "The second tab is not the Activity tab.");
    client.showTab(tab);
    client.settle();

    // The answer is set up before the grid asks for it. Waiting until the call is held keeps the
    // request's own way to the service out of the time.
    service.answerOnRelease(gridOf24Months, reply);
    tab->UpdateGrid();
    service.waitUntilHeld(gridOf24Months);

    QElapsedTimer sinceReply;
    bool hasRecords = false;
    std::optional<double> milliseconds;
    // Both connections end with this object. It is declared after the variables that they write
    // to, so it goes first, also when a check throws, and no later frame reaches a variable that
    // is gone.
    const QObject watch;
    QObject::connect(tab->property("grid").value<DataGridModel *>(), &DataGridModel::modelAboutToBeReset, &watch,
                     [&] { hasRecords = true; });
    // Frames swapped before the model's reset still show the old grid and are passed over. Of
    // those after it, the first sets the time and the rest leave it alone.
    QObject::connect(&client.window(), &QQuickWindow::frameSwapped, &watch, [&] {
        if (hasRecords && !milliseconds)
            milliseconds = double(sinceReply.nsecsElapsed()) / 1e6;
    });
    sinceReply.start();
    service.release(gridOf24Months);
    waitUntil([&] { return hasRecords; }, "The rows never came.");
    // At once: waiting for the next frame's turn would add the same idle time to both sides.
    client.render();
    // Row 0 of gridReply() carries this product name, so finding it shows that the frame held the
    // reply's rows and not just an empty grid.
    require(milliseconds && client.shows("Espresso Beans No. 0"), "The rows were not drawn.");

    client.closeCustomer();
    return *milliseconds;
}

} // namespace

double grid()
{
    const SandboxProcess sandbox;
    test::ServiceProxy service(sandbox.address());
    Client client(service.address());
    client.signIn();
    client.settle();
    // millisecondsToShow() waits for the 24-month call alone, so the option is set before the
    // first tab is opened.
    client.session().CurrentOptions->Option5 = "24 Months";

    const QByteArray many = gridReply(5000);
    const QByteArray few = gridReply(50);
    return compare(
        "grid", "ms", 15, [&] { return millisecondsToShow(many, client, service); },
        [&] { return millisecondsToShow(few, client, service); });
}

double leak()
{
    const SandboxProcess sandbox;
    Client client(sandbox.address());
    client.signIn();
    client.settle();

    int visits = 0;
    // The total counts from the start of the benchmark, as visits lives outside: a call with 30
    // makes 30 visits, and a following call with 330 makes 300 more.
    const auto megabytesAfter = [&](int total) {
        for (; visits < total; ++visits) {
            client.openCustomer();
            for (const TabItemPage *tab : client.tabs()) {
                client.showTab(tab);
                client.settle();
            }
            client.closeCustomer();
        }
        return megabytesOf(QCoreApplication::applicationPid(), "VmRSS");
    };
    // The first visits fill caches that later ones reuse.
    constexpr int warmUp = 30;
    constexpr int counted = 300;
    const double early = megabytesAfter(warmUp);
    const double late = megabytesAfter(warmUp + counted);
    std::fprintf(stderr, "  leak: %.2f MB after %d visits, %.2f MB after %d more\n", early, warmUp, late, counted);
    // Megabytes to kilobytes, per counted visit: a growth of 3 MB over 300 visits gives 10.24. The
    // result is negative if the process shrank.
    return (late - early) * 1024 / counted;
}

double stall()
{
    const SandboxProcess sandbox({"--customers", "100000", "--products", "20000"});
    Client client(sandbox.address());
    // The value is dropped on purpose: what took long while the client was being built is not part
    // of the sign-in.
    test::TimedApplication::takeLongest();
    client.signIn();
    waitUntil(
        [&] {
            // The list does not exist until its page does, so a null here means only that it is
            // too early.
            const QQuickItem *list = client.findItem("CustomerListView");
            return list && list->property("count").toInt() >= 100'000;
        },
        "The customers were never listed.");
    // Drawn before the longest time is taken, so that the first frame with the full list counts
    // too.
    client.render();
    const double longest = test::TimedApplication::takeLongest();
    std::fprintf(stderr, "  stall: %.2f ms\n", longest);
    return longest;
}

} // namespace zavo::bench
