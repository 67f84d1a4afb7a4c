#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace zavo {

/// Keeps an object alive until the event loop's next turn: what removes it is often one of its own functions.
inline void releaseLater(QObject *context, std::shared_ptr<void> object)
{
    QMetaObject::invokeMethod(
        context, [object = std::move(object)] {}, Qt::QueuedConnection);
}

} // namespace zavo
