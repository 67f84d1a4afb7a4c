/*
 * Gives markup a tab's state and icon. The setters go through SetProperty, which stores a value
 * and emits PropertyChanged if it differs; all three properties share that signal, so bindings to
 * any of them are evaluated again whatever name it carries.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zavo {

struct Platform;

/// Picks the icon of a tab.
class TabItemModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a tab")
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY PropertyChanged)
    Q_PROPERTY(bool isHighlighted READ isHighlighted NOTIFY PropertyChanged)
    Q_PROPERTY(QString currentIcon READ CurrentIcon NOTIFY PropertyChanged)

public:
    explicit TabItemModel(const Platform &platform);

    bool isSelected() const { return isSelectedValue; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isHighlightedValue; }
    void setHighlighted(bool highlighted);
    QString CurrentIcon() const;

    // The order is fixed: onChanged already sees the new value, and runs before the signal.
    // Validate gets the old value, then the new one, and can refuse the change; type_identity_t
    // keeps it out of the deduction of T, so a lambda fits.
    template<typename T>
    bool SetProperty(T &field, const T &value, const QString &propertyName, const std::function<void()> &onChanged = {},
                     const std::type_identity_t<std::function<bool(const T &, const T &)>> &validate = {})
    {
        if (field == value || (validate && !validate(field, value)))
            return false;
        field = value;
        if (onChanged)
            onChanged();
        emit PropertyChanged(propertyName);
        return true;
    }

    // Plain fields: writing them emits nothing, so they are to be filled before markup reads the
    // icon.
    QString NormalTabIcon;
    QString SelectedTabIcon;
    QString HighlightedTabIcon;

signals:
    void PropertyChanged(const QString &propertyName);

private:
    // Held by reference, so the platform must outlive the tab.
    const Platform &m_platform;
    bool isSelectedValue = false;
    bool isHighlightedValue = false;
};

} // namespace zavo
