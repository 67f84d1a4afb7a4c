#include "app/Views/analysis/ActivityTab.h"
#include "bench/Benchmarks.h"
#include "bench/Client.h"
#include "bench/Measure.h"
#include "bench/SandboxProcess.h"
#include "tests/support/app/ServiceProxy.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <optional>

namespace zavo::bench {
namespace {

constexpr auto gridOf24Months = test::GET(44);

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

/// On a new page whose Activity tab is in front and waits for its rows, so that building the page is not counted.
double millisecondsToShow(const QByteArray &reply, Client &client, test::ServiceProxy &service)
{
    service.stall(gridOf24Months);
    client.openCustomer();
    service.waitUntilHeld(gridOf24Months);
    auto *tab = qobject_cast<ActivityTab *>(client.tabs().value(1));
    require(tab, "The second tab is not the Activity tab.");
    client.showTab(tab);

    QElapsedTimer sinceRecords;
    std::optional<double> milliseconds;
    const QObject watch;
    QObject::connect(tab->property("grid").value<DataGridModel *>(), &DataGridModel::modelAboutToBeReset, &watch,
                     [&] { sinceRecords.start(); });
    QObject::connect(&client.window(), &QQuickWindow::frameSwapped, &watch, [&] {
        if (sinceRecords.isValid() && !milliseconds)
            milliseconds = double(sinceRecords.nsecsElapsed()) / 1e6;
    });
    service.answer(gridOf24Months, reply);
    tab->UpdateGrid();
    waitUntil([&] { return sinceRecords.isValid(); }, "The rows never came.");
    // At once: waiting for the next frame's turn would add the same idle time to both sides.
    client.render();
    require(milliseconds && client.shows("Espresso Beans No. 0"), "The rows were not drawn.");

    service.release(gridOf24Months);
    client.closeCustomer();
    return *milliseconds;
}

} // namespace

double grid()
{
    const SandboxProcess sandbox;
    test::ServiceProxy service(sandbox.address());
    Client client(service.address());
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

    int visits = 0;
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
    const double early = megabytesAfter(30);
    return report("leak", "MB", megabytesAfter(300), early);
}

} // namespace zavo::bench
