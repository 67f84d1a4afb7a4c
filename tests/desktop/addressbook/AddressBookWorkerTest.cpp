/*
 * Checks on which thread, and with what result, an awaited call to the worker resumes. The fixture
 * writes a single card into a temporary folder, and each test builds its own worker on that
 * folder. One test awaits the worker from a second thread, the other destroys it straight after
 * the call. The results arrive asynchronously, so both poll with eventually before they look at
 * them.
 */
#include "desktop/addressbook/AddressBookWorker.h"
#include "tests/desktop/addressbook/Cards.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace zavo::test {
namespace {

class AddressBookWorkerTest : public testing::Test
{
protected:
    AddressBookWorkerTest()
    {
        QDir().mkpath(folder);
        QFile file(folder + "/ada.vcf");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(card("UID:ada\nN:Lovelace;Ada;;;\nFN:Ada Lovelace"));
    }

    QTemporaryDir root;
    QString folder = root.filePath("contacts");
};

QCoro::Task<> noteWhereItResumes(AddressBookWorker *worker, std::atomic<QThread *> *resumedOn)
{
    co_await worker->GetAllContacts();
    *resumedOn = QThread::currentThread();
}

TEST_F(AddressBookWorkerTest, AWaiterResumesOnTheThreadThatCalled)
{
    AddressBookWorker worker(folder);
    std::atomic<QThread *> resumedOn = nullptr;
    QThread caller;
    caller.start();
    auto *onCaller = new QObject;
    // As the object now lives in the other thread, invokeMethod queues the lambda to that thread's
    // event loop instead of running it here.
    onCaller->moveToThread(&caller);
    QMetaObject::invokeMethod(onCaller, [&] { noteWhereItResumes(&worker, &resumedOn); });

    EXPECT_TRUE(eventually([&] { return resumedOn != nullptr; }));
    EXPECT_EQ(resumedOn, &caller);
    // Deferred deletions are still carried out while a thread finishes, so the object is destroyed
    // in the thread it lives in.
    QObject::connect(&caller, &QThread::finished, onCaller, &QObject::deleteLater);
    caller.quit();
    caller.wait();
}

TEST_F(AddressBookWorkerTest, AWaiterWhoseWorkerHasGoneResumesWithItsResult)
{
    auto worker = std::make_unique<AddressBookWorker>(folder);
    const auto completion = std::make_shared<detail::Completion<QList<LocalContact>>>();
    detail::complete(worker->GetAllContacts(), completion);
    worker.reset();

    ASSERT_TRUE(eventually([&] { return completion->value || completion->error; }));
    ASSERT_TRUE(completion->value);
    ASSERT_EQ(completion->value->size(), 1);
    EXPECT_EQ(completion->value->first().DisplayName(), "Ada Lovelace");
}

} // namespace
} // namespace zavo::test
