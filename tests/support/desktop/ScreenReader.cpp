/*
 * Reads and operates a program from outside, over the accessibility bus, as assistive tools do.
 * Each query walks the tree afresh from the registry through showing(), so nothing is cached and
 * elements may come and go between calls. sees() and press() repeat the walk until it succeeds or
 * time runs out. Make the reader before starting the program, because the constructor changes the
 * desktop's environment.
 */
#include "tests/support/desktop/ScreenReader.h"

#include "tests/support/Wait.h"
#include "tests/support/desktop/Desktop.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace zavo::test {
namespace {

const QString accessible = "org.a11y.atspi.Accessible";

// Accessibility has a bus of its own, whose address the session bus gives.
QString accessibilityBus(const Desktop &desktop)
{
    const auto ask = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    return desktop.bus().call(ask).arguments().value(0).toString();
}

} // namespace

// The connection needs a name other than that of the desktop's own, which is the bare home path.
ScreenReader::ScreenReader(Desktop &desktop)
    : m_bus(QDBusConnection::connectToBus(accessibilityBus(desktop), desktop.home() + "/accessibility"))
{
    desktop.environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    showing(); // Starts the registry.
}

ScreenReader::~ScreenReader()
{
    QDBusConnection::disconnectFromBus(m_bus.name());
}

QStringList ScreenReader::names() const
{
    QStringList names;
    for (const Element &element : showing())
        names.append(element.name);
    return names;
}

bool ScreenReader::sees(const QString &name) const
{
    return eventually([&] { return names().contains(name); });
}

void ScreenReader::press(const QString &name) const
{
    const auto pressed = [&] {
        for (const Element &element : showing()) {
            // Action 0 is the first that the element offers. If the element refuses or has gone,
            // the search goes on to the next with the same name.
            if (element.name == name && call(element, "org.a11y.atspi.Action", "DoAction", {0}).toBool())
                return true;
        }
        return false;
    };
    if (!eventually(pressed))
        throw std::runtime_error(("No control " + name + " among: " + names().join(" | ")).toStdString());
}

QList<ScreenReader::Element> ScreenReader::showing() const
{
    constexpr uint showingState = 1U << 25;

    QList<Element> found;
    QList<Element> toVisit{{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}};
    while (!toVisit.isEmpty()) {
        Element element = toVisit.takeFirst();
        // The states come as 32-bit words, and this bit is in the first. A failed call gives an
        // empty list and so 0, which counts as not showing.
        if (qdbus_cast<QList<uint>>(call(element, accessible, "GetState")).value(0) & showingState) {
            const QVariant name = call(element, "org.freedesktop.DBus.Properties", "Get", {accessible, "Name"});
            // Get wraps the value in a variant of its own, which has to be unpacked.
            element.name = name.value<QDBusVariant>().variant().toString();
            found.append(element);
        }
        using Reference = std::pair<QString, QDBusObjectPath>;
        // Children are visited even when their parent is not showing. Each reference names its
        // program, since the registry's children live in other processes.
        for (const auto &[program, path] : qdbus_cast<QList<Reference>>(call(element, accessible, "GetChildren")))
            toVisit.append({program, path.path()});
    }
    return found;
}

/// Invalid when the element has gone meanwhile.
QVariant ScreenReader::call(const Element &element, const QString &interface, const QString &method,
                            const QVariantList &arguments) const
{
    auto message = QDBusMessage::createMethodCall(element.program, element.path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

} // namespace zavo::test
