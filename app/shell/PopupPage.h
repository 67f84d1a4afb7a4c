#pragma once

#include "app/shell/Markup.h"

#include <QObject>
#include <QPointF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace zavo {

/// Something shown over the page in front, once.
class PopupPage : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupPageModel)
    QML_UNCREATABLE("Made by Dialogs")
    Q_PROPERTY(QPointF origin MEMBER origin CONSTANT)

public:
    /// The markup is named by its file in this folder.
    explicit PopupPage(const QString &markup)
        : m_markup(markupUrl("shell/" + markup))
    {
    }

    QUrl markup() const { return m_markup; }
    bool isClosed() const { return m_closed; }

    Q_INVOKABLE void close()
    {
        if (!std::exchange(m_closed, true))
            emit closed();
    }

    /// Where in the window the user last acted. Set before the markup is built.
    QPointF origin;

signals:
    void closed();

private:
    QUrl m_markup;
    bool m_closed = false;
};

} // namespace zavo
