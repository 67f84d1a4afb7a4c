/*
 * Builds a private desktop from real servers, and runs and steers programs in it. The constructor
 * starts the X server and then the bus, and puts the address of each into the environment, which
 * start() gives to every program. Input goes through xdotool, and requests to the keyring over a
 * D-Bus connection that is registered under the path of the home folder. startKeyring() must come
 * before lockKeyring().
 */
#include "tests/support/desktop/Desktop.h"

#include "tests/support/Wait.h"
#include "tests/support/desktop/XWindow.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zavo::test {

Process::~Process()
{
    // The process gets five seconds to end by itself before it is killed. It must have ended
    // before the QProcess destructor runs, which warns about a running process.
    terminate();
    if (state() != NotRunning && !waitForFinished(5000)) {
        kill();
        waitForFinished();
    }
}

int Process::finish()
{
    if (!eventually([this] { return state() == NotRunning; }))
        throw std::runtime_error(program().toStdString() + " did not end.");
    return exitStatus() == NormalExit ? exitCode() : -1;
}

Desktop::Desktop()
{
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("HOME", home());
    environment.insert("XDG_RUNTIME_DIR", home());
    environment.insert("QT_QUICK_BACKEND", "software");
    // The tests that run in one process look for leaks; here the X and D-Bus libraries would drown them out.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");

    environment.insert(
        "DISPLAY",
        ':' + startAndReadLine(m_display, "Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24"}));
    // The bus must not start a keyring by itself when one is asked for.
    QDir(home()).mkpath("dbus-1/services");
    // The bus looks for service files below XDG_RUNTIME_DIR, which is the home folder here. The
    // command ends at once without taking the name.
    if (QFile service(home() + "/dbus-1/services/org.freedesktop.secrets.service"); service.open(QIODevice::WriteOnly))
        service.write("[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/bin/false\n");
    const QString busAddress = startAndReadLine(m_bus, "dbus-daemon", {"--session", "--nofork", "--print-address"});
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    QDBusConnection::connectToBus(busAddress, home());
}

Desktop::~Desktop()
{
    // This comes before the members go, in reverse order: the keyring, the bus, the display, and
    // last the folder they use.
    QDBusConnection::disconnectFromBus(home());
}

void Desktop::startKeyring()
{
    m_keyring = start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    m_keyring->write("keyring password");
    // The daemon reads the password from its standard input, and closing the channel marks the end
    // of it.
    m_keyring->closeWriteChannel();
    const auto isReady = [this] {
        // The name on the bus alone is not enough: lockKeyring() addresses the login collection,
        // so its file must be there too.
        return bus().interface()->isServiceRegistered("org.freedesktop.secrets").value()
               && QFile::exists(home() + "/.local/share/keyrings/login.keyring");
    };
    if (!eventually(isReady))
        throw std::runtime_error("The keyring did not start: " + m_keyring->readAll().toStdString());
}

void Desktop::lockKeyring()
{
    auto lock = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                               "org.freedesktop.Secret.Service", "Lock");
    lock << QVariant::fromValue(QList{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
    if (const QDBusMessage reply = bus().call(lock); reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error(reply.errorMessage().toStdString());
}

std::unique_ptr<Process> Desktop::start(const QString &program, const QStringList &arguments) const
{
    auto process = std::make_unique<Process>();
    // The environment is copied at this moment, so a later change reaches only programs that are
    // started after it.
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    if (!process->waitForStarted())
        throw std::runtime_error(program.toStdString() + " cannot be started.");
    return process;
}

void Desktop::type(const QString &text) const
{
    // The two dashes let the text begin with a dash without being read as an option. A line break
    // is sent as a carriage return.
    start("xdotool", {"type", "--", QString(text).replace('\n', '\r')})->finish();
}

void Desktop::press(const QString &key) const
{
    start("xdotool", {"key", key})->finish();
}

void Desktop::closeWindow() const
{
    // The search waits until a visible window has exactly this title, and prints its number in
    // decimal.
    const auto search = start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^ZavoDesk$"});
    search->finish();
    askToClose(qPrintable(environment.value("DISPLAY")), search->readLine().trimmed().toULong());
}

/// The line by which a server says where it listens. Warnings may come before it.
QString Desktop::startAndReadLine(std::unique_ptr<Process> &process, const QString &program,
                                  const QStringList &arguments)
{
    // Lines such as 99 or unix:path=/tmp/bus match as a whole; a warning that merely contains a
    // number does not. Each line read gives the next one a new wait.
    static const QRegularExpression address(R"(^(\d+|unix:.*)$)");
    process = start(program, arguments);
    while (eventually([&] { return process->canReadLine(); })) {
        if (QString line = process->readLine().trimmed(); address.match(line).hasMatch())
            return line;
    }
    throw std::runtime_error(program.toStdString() + " did not get ready.");
}

} // namespace zavo::test
