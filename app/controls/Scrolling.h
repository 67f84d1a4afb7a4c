#pragma once

#include <QQuickItem>

namespace zavo {

class Scrolling : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Scrolls every flickable around the item just far enough to show it.
    Q_INVOKABLE static void reveal(QQuickItem *item);
    /// Moves a list's current row for Home, End, Page Up and Page Down. False for any other key.
    Q_INVOKABLE static bool jump(QQuickItem *list, int key);
    /// From now on shows a list's current row whole, at once, whenever it changes. New rows start from the top, with
    /// the first one current while the list has the focus.
    Q_INVOKABLE static void followCurrentRow(QQuickItem *list);
};

} // namespace zavo
