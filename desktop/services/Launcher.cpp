#include "desktop/services/Launcher.h"

#include <QCoroProcess>
#include <QDesktopServices>
#include <QProcess>

using namespace std::chrono_literals;

namespace zavo {

QCoro::Task<bool> Launcher::open(QUrl link)
{
#ifdef Q_OS_LINUX
    // QDesktopServices starts xdg-open without looking at what it answers, and logs links, which may hold a token.
    // The shell stands between, so that we can stop waiting without ending the application that took the link.
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start("/bin/sh", {"-c", R"(xdg-open "$1" & wait $!)", "sh", link.toString(QUrl::FullyEncoded)});
    if (!shell.waitForStarted())
        co_return false;

    // A refusal comes at once; otherwise xdg-open may last as long as the application.
    co_await qCoro(shell).waitForFinished(3s);
    if (shell.state() == QProcess::NotRunning)
        co_return shell.exitCode() == 0;
    shell.kill();
    shell.waitForFinished();
    co_return true;
#else
    co_return QDesktopServices::openUrl(link);
#endif
}

} // namespace zavo
