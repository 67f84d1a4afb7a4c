#include "desktop/DesktopApp.h"

#include "app/Views/account/LoginPage.h"
#include "tests/support/Wait.h"

#include <QCommandLineParser>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zavo::test {

struct DesktopHead : testing::Test
{
    void write(const QString &name, const QByteArray &contents, QFile::Permissions extra = {})
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.setPermissions(file.permissions() | extra);
    }

    // The first entry is the program's name, which the parser skips. parse() merely returns false
    // for a bad option, whereas process() would end the test program.
    Settings settingsFor(const QStringList &arguments)
    {
        QCommandLineParser parser;
        Settings::addOptions(parser);
        parser.parse(QStringList("zavodesk") + arguments);
        return Settings::read(parser, folder.path());
    }

    QTemporaryDir folder;
};

TEST_F(DesktopHead, TheCommandLineWinsOverTheSettingsFile)
{
    Settings settings = settingsFor({"--server", "https://api.example.invalid/v1"});
    EXPECT_EQ(settings.addressBook, folder.filePath("contacts"));
    EXPECT_EQ(settings.webSite, QUrl("https://api.example.invalid"));
    EXPECT_THROW(await(PlatformSpecific(settings.pushChannel).GetNotificationChannelUri()), Error);

    // Relative folders start from the folder that holds this file, so \"cards\" does not land
    // inside \"moved\". The comma in the channel's address must not cut it short.
    write("settings.ini", "server=https://file.example.invalid\naddress-book=cards\ndata-dir=moved\n"
                          "web-site=https://www.example.invalid\npush-channel=https://push.example.invalid/?a=1,2\n");
    settings = settingsFor({});
    EXPECT_EQ(settings.server, QUrl("https://file.example.invalid"));
    EXPECT_EQ(settings.addressBook, folder.filePath("cards"));
    EXPECT_EQ(settings.dataFolder, folder.filePath("moved"));
    EXPECT_EQ(settings.webSite, QUrl("https://www.example.invalid"));
    EXPECT_EQ(settings.pushChannel, "https://push.example.invalid/?a=1,2");

    settings = settingsFor({"--server", "http://localhost:1", "--address-book", folder.filePath("other")});
    EXPECT_EQ(settings.server, QUrl("http://localhost:1"));
    EXPECT_EQ(settings.addressBook, folder.filePath("other"));

    EXPECT_THROW(settingsFor({"--data-dir", folder.filePath("empty")}), Error) << "that folder names no server";
    EXPECT_THROW(settingsFor({"--address-book", folder.filePath("settings.ini")}), Error);
}

TEST_F(DesktopHead, PropertiesKeepTheirTypesAndADamagedFileHoldsNothing)
{
    // JSON that breaks off in the middle, as the damaged file. It must read as empty and still
    // accept new values.
    write("values.json", "{\"cut\": ");
    PropertyFile first(folder.filePath("values.json"));
    EXPECT_FALSE(first.value("cut").isValid());
    first.setValue("flag", true);
    first.setValue("text", "true");
    first.setValue("gone", 1);
    first.remove("gone");

    // Opened while the first object is still alive, so each change must already be on disk. The
    // text \"true\" must not come back as a flag.
    const PropertyFile second(folder.filePath("values.json"));
    EXPECT_EQ(second.value("flag").typeId(), QMetaType::Bool);
    EXPECT_EQ(second.value("text").typeId(), QMetaType::QString);
    EXPECT_FALSE(second.value("gone").isValid());
}

TEST_F(DesktopHead, MinimisingOrHidingIsSleepAndRestoringIsResume)
{
    for (const auto goAway : {&QWindow::showMinimized, &QWindow::hide}) {
        DesktopApp desktop(settingsFor({"--server", "http://localhost:1"}));
        Shell &shell = desktop.app().shell();
        // A reference into the session, so the test sees each new time and can also move it back.
        QDateTime &sleeptime = desktop.app().ZAVOManager.session().Sleeptime;
        sleeptime = sleeptime.addDays(-1);
        desktop.OnLaunched();
        shell.window().showMaximized();
        EXPECT_FALSE(qobject_cast<LoginPage *>(shell.navigation().top()));

        const QDateTime before = QDateTime::currentDateTime();
        (shell.window().*goAway)();
        EXPECT_GE(sleeptime, before);
        // Pretends that ten minutes have passed since the window went away, which is long enough
        // for restoring it to ask for a new sign-in.
        sleeptime = sleeptime.addSecs(-600);
        shell.window().showNormal();
        EXPECT_TRUE(qobject_cast<LoginPage *>(shell.navigation().top()));
    }
}

TEST_F(DesktopHead, TheWindowOpensWhereTheUserLeftIt)
{
    const Settings settings = settingsFor({"--server", "http://localhost:1"});
    // Starts the app and returns the place where its window opened. A valid rectangle is where the
    // window is then left before it is closed; the empty one skips that step.
    const auto launch = [&settings](const QRect &leftAt) {
        auto desktop = std::make_unique<DesktopApp>(settings);
        desktop->OnLaunched();
        const QRect opened = desktop->app().shell().window().geometry();
        if (leftAt.isValid()) {
            desktop->app().shell().window().setGeometry(leftAt);
            // Has to listen before the window is closed, or the signal could be missed.
            QSignalSpy closed(&desktop->app().shell(), &Shell::closed);
            desktop->app().shell().window().close();
            EXPECT_TRUE(eventually([&closed] { return closed.count() == 1; }));
        }
        return opened;
    };

    EXPECT_EQ(launch(QRect(40, 30, 700, 650)).size(), QSize(960, 720)) << "the first start";
    // Each call shows what the one before it left: this one opens at 40, 30 with 700 by 650 and
    // leaves the window at -9000, so the next start keeps just the 720 by 660.
    EXPECT_EQ(launch(QRect(-9000, 30, 720, 660)), QRect(40, 30, 700, 650));
    EXPECT_EQ(launch({}).size(), QSize(720, 660)) << "a place off every screen keeps only its size";
}

TEST_F(DesktopHead, ALinkCountsAsOpenedOnlyWhenAHandlerTakesIt)
{
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    // The folder is still empty, so no program for opening links can be found.
    qputenv("PATH", folder.path().toUtf8());
    EXPECT_FALSE(await(Launcher().open(QUrl("tel:1"))));

    // Succeeds for exactly one argument and exits with 3 for others. The link must arrive as a
    // single word, with $(id) not run by a shell and the space written as %20.
    write("xdg-open", "#!/bin/sh\ncase $1 in 'mailto:a@b?body=$(id);%20x') exit 0;; esac\nexit 3\n", QFile::ExeOwner);
    EXPECT_TRUE(await(Launcher().open(QUrl("mailto:a@b?body=$(id); x"))));
    // The handler now exists but refuses the link, which must not count as opened either.
    EXPECT_FALSE(await(Launcher().open(QUrl("tel:1"))));
}

} // namespace zavo::test
