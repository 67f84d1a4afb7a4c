#pragma once

#include "service/Resources/Lang.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// The text table for markup: Lang.text("Customers"), in the UI culture of that moment.
class Texts : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Lang)
    QML_SINGLETON

public:
    Q_INVOKABLE static QString text(const QString &key)
    {
        const QString text = Lang::ResourceManager().GetString(key, Lang::Culture);
        if (text.isNull())
            qWarning("There is no text with the key \"%s\".", qUtf8Printable(key));
        return text;
    }
};

} // namespace zavo
