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

namespace zavo::bench {
namespace {

QByteArray gridReply(int rows)
{
    QRandomGenerator random(1);
    QByteArrayList records;
    for (int row = 0; row < rows; ++row) {
        QByteArray record = QString(R"({"Code":"P%1","Product":"Product number %1")").arg(row).toUtf8();
        for (int month = 0; month < 24; ++month) {
            record += ",\"" + QDate(2024, 1, 1).addMonths(month).toString("yyyy-MM").toUtf8() + "\":";
            record += QByteArray::number(random.bounded(-5'000, 900'000) / 100.0, 'f', 2);
        }
        records.append(record + '}');
    }
    return R"({"Table":[)" + records.join(',') + "]}";
}

} // namespace

double grid()
{
    const SandboxProcess sandbox;
    test::ServiceProxy service(sandbox.address());
    Client client(service.address());
    client.session().CurrentOptions->Option5 = "24 Months";

    const auto showing = [&](int rows) {
        return [&, rows, reply = gridReply(rows)] {
            // A page of its own, with one row, so that no trial pays for clearing the grid of another.
            constexpr auto gridRead = test::GET(44);
            service.answer(gridRead, gridReply(1));
            client.openCustomer();
            auto *activity = qobject_cast<ActivityTab *>(client.tabs().at(1));
            client.showTab(activity);
            client.settle();

            // The reset is the first thing that happens to the records.
            const auto *model = activity->property("grid").value<DataGridModel *>();
            QElapsedTimer timer;
            QObject::connect(model, &DataGridModel::modelAboutToBeReset, [&timer] { timer.start(); });
            service.answer(gridRead, reply);
            activity->UpdateGrid();
            client.settle();
            const double milliseconds = double(timer.nsecsElapsed()) / 1e6;

            require(model->rowCount() == rows && client.shows("Product number 5"), "The grid does not show its rows.");
            client.closeCustomer();
            return milliseconds;
        };
    };
    return compare("grid", "ms", 15, showing(5'000), showing(50));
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
