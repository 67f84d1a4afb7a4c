/*
 * Converts between image names and the addresses they are loaded from.
 */
#include "app/shell/Images.h"

#include "app/platform/Platform.h"

namespace zavo {

QString UwpImageHelper::GetInBuiltImageById(const QString &id)
{
    return "ZavoDesk.Images." + id + ".png";
}

QString ImageSourceForUWPConverter::Convert(const QString &name) const
{
    return m_platform.namesImageFiles() ? UwpImageHelper::GetInBuiltImageById(name) : name;
}

QUrl ImageResourceExtension::ProvideValue(const QString &Source)
{
    // The ending goes first, or the last dotted section would be "png":
    // "ZavoDesk.Images.search.png" becomes "ZavoDesk.Images.search", then "search".
    QString name = Source.endsWith(".png") ? Source.chopped(4) : Source;
    name = name.section('/', -1).section('.', -1);
    return name.isEmpty() ? QUrl() : QUrl("qrc:/ZavoDesk/Images/" + name + ".svg");
}

} // namespace zavo
