#include "desktop/DesktopApp.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace zavo {

DesktopApp::DesktopApp(const Settings &settings)
    : m_properties(settings.dataFolder + "/properties.json", PropertyFile::Writing::FromFirstSave)
    , m_preferences(settings.dataFolder + "/preferences.json")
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
    connect(&m_app.shell(), &Shell::closed, this, [] { QCoreApplication::exit(); });
    connect(&m_app.shell().window(), &QWindow::visibilityChanged, this, &DesktopApp::followWindow);
}

DesktopApp::~DesktopApp()
{
    m_app.shell().window().disconnect(this);
}

void DesktopApp::OnLaunched()
{
    // The first frame does not wait for the disk.
    connect(
        &m_app.shell().window(), &QQuickWindow::frameSwapped, this, [this] { m_properties.save(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_app.shell().window().show();
    m_app.shell().window().requestActivate();
}

void DesktopApp::followWindow(QWindow::Visibility visibility)
{
    const bool asleep = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    if (std::exchange(m_asleep, asleep) == asleep)
        return;
    if (asleep)
        OnSuspending();
    else
        m_app.OnResume();
}

void DesktopApp::OnSuspending()
{
    m_app.OnSleep();
    m_properties.save();
}

} // namespace zavo
