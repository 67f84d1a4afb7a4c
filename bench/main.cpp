#include "app/shell/Heap.h"
#include "bench/Benchmarks.h"
#include "tests/support/app/EventClock.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string>

using namespace zavo::bench;

// One benchmark a process: a heap that another has grown would hide a leak and flatter an allocation.
int main(int argc, char **argv)
{
    const std::map<std::string, double (*)()> benchmarks{
        {"decode", decode}, {"search", search}, {"index", index}, {"start", start},
        {"memory", memory}, {"grid", grid},     {"leak", leak},   {"stall", stall},
    };
    const auto chosen = argc == 2 ? benchmarks.find(argv[1]) : benchmarks.end();
    if (chosen == benchmarks.end()) {
        std::fputs("Usage: zavo-bench decode|search|index|start|memory|grid|leak|stall\n", stderr);
        return EXIT_FAILURE;
    }

    // These run the program's pages in this process, so its heap is to behave as the program's does.
    if (std::set<std::string>{"grid", "leak", "stall"}.contains(chosen->first))
        zavo::tuneHeap();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qunsetenv("DISPLAY");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QLocale::setDefault(QLocale("en_US"));
    const zavo::test::TimedApplication application(argc, argv);
    try {
        std::printf("%s %.2f\n", chosen->first.c_str(), chosen->second());
        return EXIT_SUCCESS;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zavo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
