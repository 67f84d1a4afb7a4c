#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zavo {

/// Active while anything holds it. It drives an activity indicator and keeps a press from running twice:
///
///     const auto hold = m_busy.tryHold();
///     if (!hold)
///         co_return;
class Busy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    /// Lets go when it is reset or destroyed.
    using Hold = std::unique_ptr<Busy, void (*)(Busy *)>;

    bool isActive() const { return m_holders > 0; }

    [[nodiscard]] Hold hold();
    /// Empty when it is held already.
    [[nodiscard]] Hold tryHold();

signals:
    void activeChanged();

private:
    static void release(Busy *busy);

    int m_holders = 0;
};

} // namespace zavo
