/*
 * Runs the tests without a screen and turns Qt's warnings and critical messages into test
 * failures; other messages go to the handler that was there before.
 */
#include "tests/support/app/EventClock.h"

#include <gtest/gtest.h>

namespace {

QtMessageHandler printMessage = nullptr;

/// QML reports its mistakes only as warnings.
void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
    else
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The variables have to be set before the application is made, since Qt chooses its platform
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qunsetenv("DISPLAY");
    QLocale::setDefault(QLocale("en_US"));

    const zavo::test::TimedApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    // Messages that come after the tests, as when the application is destroyed, are printed again.
    qInstallMessageHandler(printMessage);
    return result;
}
