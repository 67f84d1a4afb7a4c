#pragma once

#include "app/shell/PopupPage.h"

#include <QStringList>
#include <QVariantList>

#include <functional>

namespace zavo {

struct PickerItemContainer
{
    int Id = 0;
    QString Title;
    QVariant SourceObject;
};

/// Lists items and calls back with the one that is picked.
class PickElementPopupPage : public zavo::PopupPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PickElementPopupPageModel)
    QML_UNCREATABLE("Made by Dialogs")
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(bool isDestructive MEMBER isDestructive CONSTANT)

public:
    enum class Placement {
        Centred, ///< A panel over the dimmed page, with a Cancel button.
        InPlace, ///< A menu where the user clicked or has the focus.
    };
    using ItemSelectedAction = std::function<void(const PickerItemContainer &)>;

    PickElementPopupPage(const QVariantList &items, ItemSelectedAction action,
                         Placement placement = Placement::Centred);

    QStringList titles() const;

    Q_INVOKABLE void TapGestureRecognizer_Tapped(int row);
    Q_INVOKABLE void CloseBtn_Clicked() { close(); }

    bool isDestructive = false; ///< Shows the rows in a warning colour.

private:
    QList<PickerItemContainer> m_rows;
    ItemSelectedAction _itemSelectedAction;
};

} // namespace zavo
