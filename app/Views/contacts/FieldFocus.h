#pragma once

#include <QQuickItem>

namespace zavo {

class FieldFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Focuses the next text field, or else the last item. It skips buttons: a second Enter would delete a row.
    Q_INVOKABLE static void moveOn(QQuickItem *field, QQuickItem *last)
    {
        QQuickItem *next = field->nextItemInFocusChain();
        while (next != last && !next->inherits("QQuickTextInput"))
            next = next->nextItemInFocusChain();
        next->forceActiveFocus(Qt::TabFocusReason);
    }
};

} // namespace zavo
