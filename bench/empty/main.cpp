/*
 * Shows a window from one QML file and runs until it is closed, as the baseline for the start and
 * memory benchmarks.
 */
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    engine.addImportPath("qrc:/");
    QQmlComponent component(&engine, QUrl("qrc:/Empty/EmptyWindow.qml"));
    // Null if the QML fails to load or its root is not a window. Declared after the engine, the
    // window is destroyed before it.
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window)
        return EXIT_FAILURE;
    window->show();
    return QGuiApplication::exec();
}
