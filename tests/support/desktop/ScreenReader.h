#pragma once

#include <QDBusConnection>
#include <QStringList>

namespace zavo::test {

class Desktop;

/// Reads and presses the programs of a desktop from outside, over AT-SPI. Make it before they start.
class ScreenReader
{
public:
    explicit ScreenReader(Desktop &desktop);
    ~ScreenReader();

    /// The names of all that is showing.
    QStringList names() const;
    /// Waits until something with this name is showing.
    [[nodiscard]] bool sees(const QString &name) const;
    /// Waits for the control, and throws when it never shows.
    void press(const QString &name) const;

private:
    struct Element
    {
        QString program;
        QString path;
        QString name;
    };

    QList<Element> showing() const;
    QVariant call(const Element &element, const QString &interface, const QString &method,
                  const QVariantList &arguments = {}) const;

    QDBusConnection m_bus;
};

} // namespace zavo::test
