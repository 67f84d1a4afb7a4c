/*
 * Runs the built program as a user would, with typed keys and a screen reader, against a sandbox
 * service. A proxy stands between the two, so that a test can see which calls the program made, or
 * that it made none. Many tests start the program twice with the same home folder to learn what it
 * remembers, with a keyring, without one or with a locked one. Output is gathered as a run is
 * ended with quit(), and is later searched for things that must not be there.
 */
#include "sandbox/Sandbox.h"
#include "tests/support/Wait.h"
#include "tests/support/app/ServiceProxy.h"
#include "tests/support/desktop/Desktop.h"
#include "tests/support/desktop/ScreenReader.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace zavo::test {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The real executable, on a real X server.
struct Program : testing::Test
{
    void start(const QUrl &server) { program = desktop.start(ZAVODESK_PROGRAM, {"--server", server.toString()}); }

    // Replaces the whole property file, so nothing that an earlier run kept there carries over
    // except these two values.
    void startPastTheIntroduction(const QUrl &server)
    {
        QDir().mkpath(dataFolder);
        QFile properties(dataFolder + "/properties.json");
        ASSERT_TRUE(properties.open(QIODevice::WriteOnly));
        properties.write(R"({"wasCarouselSeen": 10, "isUserSignedIn": true})");
        // Closed before the start, since the contents may sit in a buffer until then.
        properties.close();
        start(server);
    }

    void signIn(const QString &typedPassword)
    {
        ASSERT_TRUE(reader.sees("Username"));
        // Selects what the field already holds, so that the typed name replaces it. The first line
        // break moves on to the password and the second one signs in.
        desktop.press("ctrl+a");
        desktop.type("demo@example.com\n" + typedPassword + '\n');
    }

    void quit()
    {
        desktop.closeWindow();
        EXPECT_EQ(program->finish(), 0);
        // Added to what earlier runs of the same test wrote, so that a later search covers them
        // too.
        output += program->readAll();
    }

    // The order matters: the proxy needs the sandbox's address, and the reader and the data folder
    // need the desktop. The process comes after the desktop and is therefore destroyed before it.
    const QString password = "c0rrect&horse";
    sandbox::Sandbox sandbox{{.password = password}};
    ServiceProxy service{sandbox.address()};
    Desktop desktop;
    ScreenReader reader{desktop};
    const QString dataFolder = desktop.home() + "/.local/share/ZavoDesk";
    std::unique_ptr<Process> program;
    QByteArray output;
};

TEST_F(Program, FromTheFirstStartToASilentSignIn)
{
    // The second start can sign in silently only if there is a keyring to remember the password.
    desktop.startKeyring();
    start(service.address());
    ASSERT_TRUE(reader.sees("Congratulations on choosing Vantora!"));
    reader.press("Skip");
    signIn("wrong");
    EXPECT_TRUE(reader.sees("Wrong Username or Password"));
    EXPECT_THAT(reader.names(), Not(Contains("Skip"))) << "only the page in front is exposed";

    reader.press("OK");
    desktop.press("ctrl+a");
    desktop.type(password + '\n');
    ASSERT_TRUE(reader.sees("Customers"));
    quit();
    // Others must not be able to read the folder or enter it, nor may the group list it.
    EXPECT_EQ(QFile::permissions(dataFolder) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);

    startPastTheIntroduction(service.address());
    // No sign-in is typed this time.
    ASSERT_TRUE(reader.sees("Customers"));
    quit();

    QByteArray traces = output;
    // Covers hidden files and subfolders of the home folder, together with what the program
    // printed.
    for (QDirIterator files(desktop.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            traces += file.readAll();
    }
    // Shows that the search does reach the stored data; without it, not finding the password would
    // mean little.
    EXPECT_TRUE(traces.contains("demo@example.com"));
    // Looks just for the part before the ampersand, because that sign may be written differently
    // in an encoded text.
    EXPECT_FALSE(traces.contains("c0rrect"));
    for (const Call &call : service.calls(GET(58)))
        EXPECT_FALSE(traces.contains(call.query["Token"].toUtf8()));
    // QML messages name their source by a qrc: address, so none may have been printed.
    EXPECT_FALSE(output.contains("qrc:")) << output.toStdString();
}

TEST_F(Program, AScreenReaderHearsTheNameOfEveryPasswordField)
{
    startPastTheIntroduction(service.address());
    EXPECT_TRUE(reader.sees("Password"));
    signIn(password);
    ASSERT_TRUE(reader.sees("Alder & Finch Café"));
    reader.press("Settings"); // A tab's first action takes the focus.
    desktop.press("space");
    reader.press("Click Here");
    for (const char *field : {"Enter Old Password", "Enter New Password", "Repeat New Password"})
        EXPECT_TRUE(reader.sees(field)) << field;
    quit();
}

TEST_F(Program, AnUnreachableServerGivesItsAlert)
{
    startPastTheIntroduction(QUrl("http://127.0.0.1:1"));
    signIn(password);
    EXPECT_TRUE(reader.sees("The server 127.0.0.1 refused the connection."));
    EXPECT_FALSE(reader.names().join(' ').contains("c0rrect"));
    quit();
    EXPECT_FALSE(output.contains("c0rrect"));
}

TEST_F(Program, WithoutAKeychainThePasswordIsJustNotRemembered)
{
    startPastTheIntroduction(service.address());
    signIn(password);
    ASSERT_TRUE(reader.sees("Customers"));
    quit();

    // Drops the calls of the first run, so that the check at the end concerns the second start
    // alone.
    service.forgetCalls();
    start(service.address());
    EXPECT_TRUE(reader.sees("Username"));
    // Without a password there must be no attempt to sign in at all: neither an alert about empty
    // fields nor a call to the service.
    EXPECT_THAT(reader.names(), Not(Contains("Please fill the fields correctly.")));
    EXPECT_TRUE(service.calls(GET(1)).isEmpty());
}

TEST_F(Program, APasswordIsRememberedForItsOwnServiceOnly)
{
    desktop.startKeyring();
    startPastTheIntroduction(service.address());
    signIn(password);
    ASSERT_TRUE(reader.sees("Customers"));
    quit();

    // The same host on another port.
    ServiceProxy other{sandbox.address()};
    startPastTheIntroduction(other.address());
    EXPECT_TRUE(reader.sees("Username"));
    EXPECT_THAT(reader.names(), Not(Contains("Please fill the fields correctly.")));
    quit();
    // Asked after the program has ended, so that no late call is missed. The remembered password
    // was never sent to this service.
    EXPECT_TRUE(other.calls().isEmpty());

    startPastTheIntroduction(service.address());
    EXPECT_TRUE(reader.sees("Customers"));
    quit();
}

TEST_F(Program, ALockedKeychainDoesNotStopASignIn)
{
    // The keyring must be running before it can be locked.
    desktop.startKeyring();
    desktop.lockKeyring();
    startPastTheIntroduction(service.address());
    signIn(password);
    EXPECT_TRUE(reader.sees("Customers"));
    quit();
}

TEST_F(Program, SaysWhatToSetEvenWithoutATerminal)
{
    // No server is given, so the program can only explain itself in a window and then exit with 1.
    program = desktop.start(ZAVODESK_PROGRAM);
    EXPECT_TRUE(
        eventually([this] { return reader.names().join(' ').contains("No server is set. Start with --server"); }));
    reader.press("OK");
    EXPECT_EQ(program->finish(), 1);

    // From here on there is no window to show anything, so the answers have to be in the output.
    // Wrong arguments are named ahead of the missing display, which is reported only when the rest
    // is in order. A folder below /dev/null can never be made, since that is not a directory.
    desktop.environment.remove("DISPLAY");
    const struct
    {
        QStringList arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {{"--version"}, 0, "ZavoDesk 1."},
        {{"--help"}, 0, "--address-book <DIR>"},
        {{"--server", "http://api.example.invalid"}, 1, "--server https://HOST"},
        {{"--server", "https://api.example.invalid", "--data-dir", "/dev/null/data"}, 1, "--data-dir DIR"},
        {{"--server", "https://api.example.invalid"}, 1, "no display"},
    };
    for (const auto &[arguments, exitCode, says] : cases) {
        program = desktop.start(ZAVODESK_PROGRAM, arguments);
        EXPECT_EQ(program->finish(), exitCode) << says;
        EXPECT_THAT(program->readAll().toStdString(), HasSubstr(says));
    }
}

} // namespace zavo::test
