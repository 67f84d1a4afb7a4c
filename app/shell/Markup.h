#pragma once

#include <QUrl>

namespace zavo {

/// The address of a QML file of the module, named by its path without the ending.
inline QUrl markupUrl(const QString &path)
{
    return {"qrc:/ZavoDesk/" + path + ".qml"};
}

} // namespace zavo
