/*
 * Joins the desktop's services to the application and turns what happens to the window into the
 * application's life cycle. The constructor builds the services from the settings and hands them
 * over as one Platform; OnLaunched() then shows the window. From there on signals drive it: a
 * change of visibility goes through followWindow() to sleep or resume, and the closing of the
 * shell stores the window's place and ends the event loop.
 */
#include "desktop/DesktopApp.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace zavo {

// Members are built in the order the class declares them. m_platform refers to the services and
// m_app is given m_platform, so both must stay declared after what they use; in reverse, m_app is
// destroyed while the services still exist.
DesktopApp::DesktopApp(const Settings &settings)
    : m_properties(settings.dataFolder + "/properties.json", PropertyFile::Writing::FromFirstSave)
    , m_preferences(settings.dataFolder + "/preferences.json")
    , m_windowPlace(settings.dataFolder + "/window.json", PropertyFile::Writing::FromFirstSave)
    , m_keychain(settings.server)
    , m_specific(settings.pushChannel)
    , m_addressBook(settings.addressBook)
    , m_platform{
          .properties = m_properties,
          .preferences = m_preferences,
          .credentials = m_keychain,
          .specific = m_specific,
          .launcher = m_launcher,
          .contacts = &m_addressBook,
          .dataFolder = settings.dataFolder,
          .documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
          .server = settings.server,
          .webSite = settings.webSite,
      }
    , m_app(m_platform)
{
    // exit(), because quit() would ask the window to close once more.
    connect(&m_app.shell(), &Shell::closed, this, [this] {
        keepWindowPlace();
        QCoreApplication::exit();
    });
    connect(&m_app.shell().window(), &QWindow::visibilityChanged, this, &DesktopApp::followWindow);
}

DesktopApp::~DesktopApp()
{
    // The window goes with m_app, after this body has run. A change of visibility on its way out
    // would otherwise call followWindow() on an object already being taken apart.
    m_app.shell().window().disconnect(this);
}

void DesktopApp::OnLaunched()
{
    // The first frame does not wait for the disk.
    connect(
        &m_app.shell().window(), &QQuickWindow::frameSwapped, this, [this] { m_properties.save(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Shown only after the connection above is made, so that the first frame cannot be missed.
    showWindowInPlace();
    m_app.shell().window().requestActivate();
}

void DesktopApp::showWindowInPlace()
{
    QQuickWindow &window = m_app.shell().window();
    // Values that were never saved read as 0, which makes the rectangle empty and leaves the
    // window at its own size.
    const QRect place(m_windowPlace.value("x").toInt(), m_windowPlace.value("y").toInt(),
                      m_windowPlace.value("width").toInt(), m_windowPlace.value("height").toInt());
    if (!place.isEmpty()) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        // Touching a screen with any part is enough. A place at x 2000 with only one screen, 1920
        // wide and starting at 0, touches none: the size is kept and the position is left to the
        // window system.
        const bool isOnAScreen = std::ranges::any_of(
            screens, [&place](const QScreen *screen) { return screen->availableGeometry().intersects(place); });
        if (isOnAScreen)
            window.setGeometry(place);
        else
            window.resize(place.size());
    }
    if (m_windowPlace.value("maximized").toBool())
        window.showMaximized();
    else
        window.show();
}

void DesktopApp::keepWindowPlace()
{
    const QQuickWindow &window = m_app.shell().window();
    const bool isMaximized = window.windowStates().testFlag(Qt::WindowMaximized);
    m_windowPlace.setValue("maximized", isMaximized);
    // A maximised window keeps the place that it goes back to.
    if (!isMaximized) {
        m_windowPlace.setValue("x", window.x());
        m_windowPlace.setValue("y", window.y());
        m_windowPlace.setValue("width", window.width());
        m_windowPlace.setValue("height", window.height());
    }
    m_windowPlace.save();
}

void DesktopApp::followWindow(QWindow::Visibility visibility)
{
    const bool asleep = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    // Only a step between asleep and awake goes further. From normal to maximised, or from
    // minimised to hidden, nothing happens, and the first show does not count as a resume because
    // m_asleep starts as false.
    if (std::exchange(m_asleep, asleep) == asleep)
        return;
    if (asleep)
        OnSuspending();
    else
        m_app.OnResume();
}

void DesktopApp::OnSuspending()
{
    // Sleep comes before the save, so that whatever the application puts into the properties on
    // its way down is written too.
    m_app.OnSleep();
    m_properties.save();
}

} // namespace zavo
