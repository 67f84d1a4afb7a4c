#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "bench/SandboxProcess.h"
#include "tests/support/app/ServiceProxy.h"
#include "tests/support/desktop/Desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace zavo::bench {
namespace {

const QByteArray pastTheIntroduction = R"({"wasCarouselSeen": 10})";

/// A desktop on which Qt tells of each frame. It draws in software unless QT_QUICK_BACKEND=rhi asks for OpenGL.
struct WatchedDesktop : test::Desktop
{
    WatchedDesktop()
    {
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QT_QUICK_BACKEND", qEnvironmentVariable("QT_QUICK_BACKEND"));
        startKeyring();
    }
};

/// A program that has drawn its first frame.
class Launch
{
public:
    /// The empty window, built as the program builds its own.
    explicit Launch(const WatchedDesktop &desktop) { run(desktop, EMPTY_WINDOW_PROGRAM, {}); }

    Launch(const WatchedDesktop &desktop, const QUrl &server, const QByteArray &properties)
    {
        QFile file(m_data.filePath("properties.json"));
        require(file.open(QIODevice::WriteOnly) && file.write(properties) > 0, "The properties cannot be written.");
        file.close();
        run(desktop, ZAVODESK_PROGRAM, {"--server", server.toString(), "--data-dir", m_data.path()});
    }

    double milliseconds() const { return m_milliseconds; }

    double peakMegabytes() const
    {
        // From outside there is no telling when the last reply has been drawn, and waiting can only raise the peak.
        QTest::qWait(1500);
        return megabytesOf(m_process->processId(), "VmHWM");
    }

private:
    void run(const WatchedDesktop &desktop, const QString &program, const QStringList &arguments)
    {
        QByteArray output;
        m_milliseconds = millisecondsOf([&] {
            m_process = desktop.start(program, arguments);
            waitUntil([&] { return output.append(m_process->readAll().toLower()).contains("frame rendered"); },
                      "The program drew no frame.");
        });
    }

    QTemporaryDir m_data;
    std::unique_ptr<test::Process> m_process;
    double m_milliseconds = 0;
};

} // namespace

double start()
{
    const SandboxProcess sandbox;
    const WatchedDesktop desktop;
    // A start wanders by a tenth from one run to the next, so it takes many to settle the median.
    return compare(
        "start on the login page", "ms", 41,
        [&] { return Launch(desktop, sandbox.address(), pastTheIntroduction).milliseconds(); },
        [&] { return Launch(desktop).milliseconds(); });
}

double memory()
{
    const SandboxProcess sandbox;
    test::ServiceProxy service(sandbox.address());
    const WatchedDesktop desktop;

    // Keys typed before the window takes them are lost, and from outside there is no telling which were: a sign-in
    // that does not reach the main page is tried again in a fresh program.
    const auto onMainPage = [&] {
        constexpr auto customerNames = test::GET(5);
        for (int launch = 0; launch < 3; ++launch) {
            service.forgetCalls();
            const Launch program(desktop, service.address(), pastTheIntroduction);
            desktop
                .start("xdotool",
                       {"search", "--sync", "--onlyvisible", "--name", "^ZavoDesk$", "windowfocus", "--sync"})
                ->finish();
            desktop.type("demo@example.com\ndemo\n");
            if (QTest::qWaitFor([&] { return !service.calls(customerNames).isEmpty(); }, 10'000))
                return program.peakMegabytes();
        }
        throw std::runtime_error("The main page never opened.");
    };
    return compare("memory", "MB", 3, onMainPage, [&] { return Launch(desktop).peakMegabytes(); });
}

} // namespace zavo::bench
