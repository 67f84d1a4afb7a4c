/*
 * Gives QML one line of the settings tab, with fixed names and caption, a value that can change,
 * and an optional action. The owner updates the line through setValue, and a press comes back to
 * it through the action.
 */
#pragma once

#include "app/models/RowText.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zavo {

/// A line of the settings tab: a caption, and a value that may be pressed.
class SettingRow : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingRowModel)
    QML_UNCREATABLE("Belongs to the settings tab")
    Q_PROPERTY(QString captionName READ captionName CONSTANT)
    Q_PROPERTY(QString valueName READ valueName CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool isPressable READ isPressable CONSTANT)

public:
    struct Look
    {
        QString captionName;
        QString valueName;
        QString caption;
        QString value;
    };

    // Without an action the row is not pressable. The initial value is kept as given; only later
    // ones pass through rowText.
    explicit SettingRow(Look look, std::function<void()> action = {})
        : m_look(std::move(look))
        , m_action(std::move(action))
    {
    }

    QString captionName() const { return m_look.captionName; }
    QString valueName() const { return m_look.valueName; }
    QString caption() const { return m_look.caption; }
    QString value() const { return m_look.value; }
    bool isPressable() const { return bool(m_action); }

    /// Some values come from outside, as the user's name.
    void setValue(const QString &value)
    {
        m_look.value = rowText(value);
        emit valueChanged();
    }

    // Call it only when isPressable is true: an empty std::function throws when called.
    Q_INVOKABLE void OnTapped() { m_action(); }

signals:
    void valueChanged();

private:
    Look m_look;
    std::function<void()> m_action;
};

} // namespace zavo
