/*
 * Starts the sandbox, in process and as a separate program, and questions it over HTTP through
 * Caller. The in-process tests reuse one database file across two sandboxes and provoke failing
 * starts. The last test knows the program only by its printed line, its replies and its exit code.
 */
#include "sandbox/Sandbox.h"
#include "tests/sandbox/Caller.h"
#include "tests/support/Wait.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <stdexcept>

namespace zavo::test {
namespace {

using sandbox::Sandbox;
using namespace testing;

TEST(SandboxStart, aFileKeepsChangesAndItsSalesReachUpToToday)
{
    const QTemporaryDir folder;
    sandbox::Options options{.databaseFile = folder.filePath("company.db"), .password = "s3cret-word", .customers = 5};
    {
        // The block ends the first sandbox before the second opens the same file. Operation 15
        // adds the customer "Zest", which the second must find again.
        const Sandbox first(options);
        Caller(first.address(), "demo@example.com", options.password).get(15, {"Zest"});
    }
    // With the clock 40 days on, the second start has to add sales up to the new date.
    options.today = options.today.addDays(40);
    Sandbox second(options);
    EXPECT_THAT(Caller(second.address(), "demo@example.com", options.password).get(5, {"Z"}).column("cname"),
                ElementsAre("Zest"));
    EXPECT_EQ(second.database().value("SELECT max(day) FROM sales").toDate(), options.today);

    QFile file(options.databaseFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(options.password.toUtf8()));
}

TEST(SandboxStart, failsOnATakenPortOrAnUnusableFile)
{
    const Sandbox running({.customers = 0, .products = 0});
    EXPECT_THROW(Sandbox({.port = static_cast<quint16>(running.address().port())}), std::runtime_error);
    const QTemporaryDir folder;
    EXPECT_THROW(Sandbox({.databaseFile = folder.filePath("missing/company.db")}), std::runtime_error);
}

TEST(SandboxStart, theProgramAnnouncesItselfServesACrowdAndEndsOnRequest)
{
    QProcess program;
    program.start(SANDBOX_PROGRAM, {"--port", "0", "--customers", "100000", "--password", "s3cret-word"});
    ASSERT_TRUE(program.waitForReadyRead(120'000));
    const QString line = program.readLine();
    EXPECT_THAT(line.toStdString(), AllOf(HasSubstr("demo@example.com"), Not(HasSubstr("s3cret-word"))));

    // Port 0 lets the system pick a free port, so the printed line is the only source of the
    // address.
    const QUrl address(QRegularExpression(R"(http://127\.0\.0\.1:\d+)").match(line).captured());
    const Answer names = Caller(address, "manager@example.com", "s3cret-word").get(5, {"yyy"});
    EXPECT_EQ(names.body.count("\"cid\""), 100'001);
    EXPECT_LE(names.body.size(), 9'048'000) << "the most that the client accepts";

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    // On Unix terminate() sends SIGTERM; a program that did not handle it would count as crashed.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace zavo::test
