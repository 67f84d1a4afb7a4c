#include "app/shell/Markup.h"
#include "desktop/DesktopApp.h"
#include "desktop/Settings.h"

#include <QCommandLineParser>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <future>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace std::chrono_literals;

namespace {

bool hasDisplay()
{
#ifdef Q_OS_LINUX
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

bool hasTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO) != 0;
#else
    return false;
#endif
}

/// What Qt would otherwise load at the first text and the first picture, done while it loads its QML modules. The
/// pictures are all drawings: asking for every format would load plugins that are never used.
void warmUp()
{
    QFontMetrics(QFont()).height();
    QImageReader(":/ZavoDesk/Images/app_icon.svg").canRead();
}

int refuseToStart(const QString &reason)
{
    std::fprintf(stderr, "zavodesk: %s\n", qUtf8Printable(reason));
    if (!hasTerminal() && hasDisplay() && QGuiApplication::platformName() != "offscreen") {
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQmlComponent component(&engine, zavo::markupUrl("shell/RefusalWindow"));
        const std::unique_ptr<QObject> window(component.createWithInitialProperties({{"message", reason}}));
        if (window) {
            // It may have been a script that started us, and that must not wait for ever.
            QTimer::singleShot(60s, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        }
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // At start the QML loader and the warm-up allocate without pause beside the UI thread: on one heap they would
    // mostly wait for its lock. A heap for every thread would keep what the other helper threads once needed.
    mallopt(M_ARENA_MAX, 3);
#endif
    QCoreApplication::setApplicationName("ZavoDesk");
    QCoreApplication::setApplicationVersion(ZAVO_VERSION);
    QGuiApplication::setDesktopFileName("zavodesk");

    // A QGuiApplication aborts without a display; --help and --version must work all the same.
    const std::unique_ptr<QCoreApplication> application =
        hasDisplay() ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("A desktop client for your company's sales analysis.");
    parser.addHelpOption();
    parser.addVersionOption();
    zavo::Settings::addOptions(parser);
    parser.process(*application);

    try {
        const auto settings =
            zavo::Settings::read(parser, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        if (!hasDisplay())
            return refuseToStart("There is no display to open the window on.");

        const auto warmingUp = std::async(std::launch::async, warmUp);
        QGuiApplication::setWindowIcon(QIcon(":/ZavoDesk/Images/app_icon.svg"));
        zavo::DesktopApp desktop(settings);
        desktop.OnLaunched();
        return QCoreApplication::exec();
    } catch (const zavo::Error &error) {
        return refuseToStart(error.message());
    }
}
