#pragma once

#include "app/App.h"
#include "sandbox/Sandbox.h"
#include "tests/support/MemoryStores.h"
#include "tests/support/Wait.h"
#include "tests/support/app/FakePlatform.h"
#include "tests/support/app/ServiceProxy.h"
#include "tests/support/app/WindowDriver.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zavo::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The whole application in a real window, against a sandbox of its own.
class AppTest : public testing::Test, public WindowDriver
{
protected:
    explicit AppTest(const sandbox::Options &options = {});
    ~AppTest() override;

    /// Starts the application, ending the one that runs. Its folder, properties and passwords stay.
    void start();
    /// Starts past the introduction, signs in from the form, and waits until the main page has loaded.
    void signIn(const QString &user = "demo@example.com", const QString &password = "demo");

    /// Waits until every handler has ended, or a popup waits for the user. Not while a call is held.
    void settle();
    /// Presses the window's close button. `closed` tells when the program would have ended.
    void closeWindow();
    void goBack() { click("backButton"); }
    QString title() { return text("pageTitle"); }

    /// Waits for an alert, and gives its title, its message and its buttons.
    QStringList alert();
    void answer(const QString &button);
    /// The same two at once, for an alert with one button.
    QStringList dismissAlert();
    /// Waits for a pick list or a menu, and gives the entries that are in view.
    QStringList choices() { return rows("listStack"); }
    void pick(const QString &entry) { click(row("listStack", entry)); }
    bool hasPopup() { return app->shell().popups().current() != nullptr; }

    /// Null when the page in front is of another type.
    template<typename PageType>
    PageType *front()
    {
        return dynamic_cast<PageType *>(navigation().top());
    }

    template<typename PageType, typename... Arguments>
    PageType *push(Arguments &&...arguments)
    {
        const auto page = std::make_shared<PageType>(app->context(), std::forward<Arguments>(arguments)...);
        navigation().push(page);
        return page.get();
    }

    QQuickWindow &window() override { return app->shell().window(); }
    Navigation &navigation() { return app->shell().navigation(); }
    Session &session() { return app->ZAVOManager.session(); }

    sandbox::Sandbox sandbox;
    ServiceProxy service;
    QTemporaryDir folder;
    MemoryPropertyStore properties;
    MemoryPropertyStore preferences;
    MemoryCredentialStore credentials;
    FakePushService pushService;
    FakeLauncher launcher;
    Platform platform;
    std::chrono::milliseconds requestTimeout = defaultTimeout;
    std::unique_ptr<App> app;
    bool closed = false;

private:
    void checkListModels();
};

} // namespace zavo::test
