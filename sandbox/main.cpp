/*
 * Runs the sandbox as a console program: it reads the options, builds the Sandbox, prints how to
 * sign in and then serves from the Qt event loop. A signal sets a flag that a timer polls, and the
 * timer ends the loop. Bad option values and failures while starting arrive as exceptions in
 * main(), which prints them and returns a failure code.
 */
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

using namespace zavo::sandbox;
using namespace std::chrono_literals;

namespace {

// The C++ standard lets a signal handler write a variable of this type.
volatile std::sig_atomic_t stopRequested = 0;

int number(const QCommandLineParser &parser, const QString &option, int most)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    // toInt() also fails for a number too large for int, so that is reported like any other bad
    // value.
    if (!ok || value < 0 || value > most)
        throw std::runtime_error(QString("--%1 takes a number from 0 to %2.").arg(option).arg(most).toStdString());
    return value;
}

Options readOptions(const QCoreApplication &application)
{
    const Options defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for the analysis service, with a made-up company.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port on 127.0.0.1; 0 picks a free one.", "N", QString::number(defaults.port)},
        {"db", "Keep the data in this SQLite file instead of in memory.", "FILE"},
        {"password", "The password that the users of a new company start with.", "P", defaults.password},
        {"customers", "The number of customers of a new company.", "N", QString::number(defaults.customers)},
        {"products", "The number of products of a new company.", "N", QString::number(defaults.products)},
    });
    // process() ends the program itself for --help, an unknown option or a missing value.
    parser.process(application);
    // showHelp() does not return, so stray arguments stop the program here.
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
    // number() has already limited the port to 65535, so the cast loses nothing.
    return {.port = static_cast<quint16>(number(parser, "port", 65'535)),
            .databaseFile = parser.value("db"),
            .password = parser.value("password"),
            .customers = number(parser, "customers", 1'000'000),
            .products = number(parser, "products", 1'000'000)};
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    try {
        const Options options = readOptions(application);
        // Built after the application object and destroyed before it, and alive for as long as the
        // event loop runs.
        const Sandbox sandbox(options);

        // A signal handler may do no more than set a flag; the event loop ends between two requests.
        for (const int signal : {SIGINT, SIGTERM})
            std::signal(signal, [](int) { stopRequested = 1; });
        QTimer watch;
        watch.callOnTimeout([] {
            if (stopRequested)
                QCoreApplication::quit();
        });
        // A signal that comes before exec() is not lost: the flag stays set and the first tick
        // sees it. Stopping takes about a tenth of a second at most while the loop is idle.
        watch.start(100ms);

        // Only the default password is printed; one given on the command line stays out of the
        // output.
        const QString password =
            options.password == Options().password ? "the password " + options.password : "the password you gave";
        // std::endl flushes, so a program that reads this through a pipe gets the line at once.
        std::cout << "Sandbox ready at " << sandbox.address().toString().toStdString()
                  << " - sign in as demo@example.com with " << password.toStdString()
                  << (options.databaseFile.isEmpty() ? "" : " (unless the database holds another)") << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        std::cerr << "zavo-sandbox: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
