#include <QApplication>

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

// Fontconfig keeps its configuration until the process ends, through offsets that the leak checker cannot follow.
// Qt's software renderer does not free the textures that are still cached at that point.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:QSGTexture::QSGTexture\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qunsetenv("DISPLAY");
    QLocale::setDefault(QLocale("en_US"));

    const QApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(printMessage);
    return result;
}
