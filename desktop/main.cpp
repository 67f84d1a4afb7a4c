#include "app/shell/Heap.h"
#include "app/shell/Markup.h"
#include "desktop/DesktopApp.h"
#include "desktop/Settings.h"

#include <QCommandLineParser>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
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

/// What Qt would otherwise load at the first text and the first picture, done while it loads its QML modules: Qt Quick
/// asks for every image format at its first picture, which loads each format's plugin. It also draws the window's
/// icon at the sizes that a window manager takes, which the UI thread would otherwise draw at the first show.
QList<QImage> warmUp()
{
    QImageReader::supportedImageFormats();
    QFontMetrics(QFont()).height();
    QList<QImage> icon;
    for (const int side : {16, 32, 64, 128}) {
        QImageReader reader(":/ZavoDesk/Images/app_icon.svg");
        reader.setScaledSize({side, side});
        icon.append(reader.read());
    }
    return icon;
}

QIcon iconOf(const QList<QImage> &sizes)
{
    QIcon icon;
    for (const QImage &size : sizes)
        icon.addPixmap(QPixmap::fromImage(size));
    return icon;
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
    zavo::tuneHeap();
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

        auto warmingUp = std::async(std::launch::async, warmUp);
        zavo::DesktopApp desktop(settings);
        QGuiApplication::setWindowIcon(iconOf(warmingUp.get()));
        desktop.OnLaunched();
        return QCoreApplication::exec();
    } catch (const zavo::Error &error) {
        return refuseToStart(error.message());
    }
}
