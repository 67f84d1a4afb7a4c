#pragma once

#include "app/App.h"
#include "desktop/Settings.h"
#include "desktop/addressbook/AddressBookWorker.h"
#include "desktop/services/Keychain.h"
#include "desktop/services/Launcher.h"
#include "desktop/services/PlatformSpecific.h"
#include "desktop/services/PropertyFile.h"

#include <QWindow>

namespace zavo {

/// The application on a desktop: its platform services, and the window's states as sleep and resume.
class DesktopApp : public QObject
{
public:
    explicit DesktopApp(const Settings &settings);
    ~DesktopApp() override;

    /// Shows the window.
    void OnLaunched();

    App &app() { return m_app; }

private:
    void followWindow(QWindow::Visibility visibility);
    void OnSuspending();
    /// Where the user left the window, on a screen that is still there.
    void showWindowInPlace();
    void keepWindowPlace();

    PropertyFile m_properties;
    PropertyFile m_preferences;
    PropertyFile m_windowPlace;
    Keychain m_keychain;
    PlatformSpecific m_specific;
    Launcher m_launcher;
    AddressBookWorker m_addressBook;
    Platform m_platform;
    App m_app;
    bool m_asleep = false;
};

} // namespace zavo
