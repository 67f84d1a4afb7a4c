/*
 * Pairs what a button looks like with what it does: markup reads the look through the properties
 * and calls activate(), while the page can swap the look at any time.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zavo {

/// A button of the navigation bar.
class ToolbarItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QString icon READ icon NOTIFY lookChanged)
    Q_PROPERTY(QString description READ description NOTIFY lookChanged)
    Q_PROPERTY(QString text READ text NOTIFY lookChanged)

public:
    struct Look
    {
        QString icon;
        QString description; ///< What it does, for the tooltip and for screen readers.
        QString text;        ///< Shown beside the icon.
    };

    ToolbarItem(const QString &name, Look look, std::function<void()> action)
        : m_look(std::move(look))
        , m_action(std::move(action))
    {
        setObjectName(name);
    }

    QString icon() const { return m_look.icon; }
    QString description() const { return m_look.description; }
    QString text() const { return m_look.text; }

    // Replaces all three parts together and emits once, so no binding sees a mixed look. There is
    // no comparison with the old look, so an equal one is announced too.
    void setLook(Look look)
    {
        m_look = std::move(look);
        emit lookChanged();
    }

    // The action must not be empty, since calling an empty std::function throws.
    Q_INVOKABLE void activate() { m_action(); }

signals:
    void lookChanged();

private:
    Look m_look;
    std::function<void()> m_action;
};

} // namespace zavo
