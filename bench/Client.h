#pragma once

#include "app/App.h"
#include "app/shell/TabItemPage.h"
#include "desktop/addressbook/AddressBookWorker.h"
#include "tests/support/MemoryStores.h"
#include "tests/support/app/FakePlatform.h"
#include "tests/support/app/WindowDriver.h"

#include <QTemporaryDir>

namespace zavo::bench {

/// The whole application in this process, on its login page.
class Client : public test::WindowDriver
{
public:
    explicit Client(const QUrl &server);

    /// Presses Sign in, and leaves the main page to its loads.
    void signIn();
    /// Clicks the customer who has every kind of item, and waits for the page but not for its loads.
    void openCustomer();
    void closeCustomer();
    /// The tabs of the page in front.
    QList<TabItemPage *> tabs();
    void showTab(const TabItemPage *tab);
    /// Waits until every handler has ended, and draws.
    void settle();

    QQuickWindow &window() override { return m_app->shell().window(); }
    Session &session() { return m_app->ZAVOManager.session(); }

private:
    QTemporaryDir m_folder;
    test::MemoryPropertyStore m_properties;
    test::MemoryPropertyStore m_preferences;
    test::MemoryCredentialStore m_credentials;
    test::FakePushService m_pushService;
    test::FakeLauncher m_launcher;
    AddressBookWorker m_addressBook;
    Platform m_platform;
    std::unique_ptr<App> m_app;
};

} // namespace zavo::bench
