#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace zavo::test {

/// Ends its process quietly when it goes.
class Process : public QProcess
{
public:
    ~Process() override;

    /// Waits for the end, with the event loop running, and gives the exit code; -1 after a crash.
    int finish();
};

/// An X server, a session bus and a home folder that nothing else uses.
class Desktop
{
public:
    Desktop();
    ~Desktop();

    /// Starts a real keyring, unlocked.
    void startKeyring();
    void lockKeyring();

    /// Its output and its errors come through one channel.
    std::unique_ptr<Process> start(const QString &program, const QStringList &arguments = {}) const;

    /// Real key events, for the window that has the focus.
    void type(const QString &text) const;
    void press(const QString &key) const;
    /// As a window manager's close button does.
    void closeWindow() const;

    QString home() const { return m_home.path(); }
    QDBusConnection bus() const { return QDBusConnection(home()); }

    QProcessEnvironment environment;

private:
    QString startAndReadLine(std::unique_ptr<Process> &process, const QString &program, const QStringList &arguments);

    QTemporaryDir m_home;
    std::unique_ptr<Process> m_display;
    std::unique_ptr<Process> m_bus;
    std::unique_ptr<Process> m_keyring;
};

} // namespace zavo::test
