#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace zavo {

struct Platform;

// An image source is a text in one of three forms: the plain name "search", the packaged file "Images/search.png",
// or the embedded resource "ZavoDesk.Images.search.png". All three lead to the same drawing.

namespace UwpImageHelper {
QString GetInBuiltImageById(const QString &id);
}

/// Turns an image's name into the source that the platform uses for it.
class ImageSourceForUWPConverter
{
public:
    explicit ImageSourceForUWPConverter(const Platform &platform)
        : m_platform(platform)
    {
    }

    QString Convert(const QString &name) const;
    QString ConvertBack(const QString &source) const { return source; }

private:
    const Platform &m_platform;
};

class ImageResourceExtension : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The drawing's address; none for an empty source.
    Q_INVOKABLE static QUrl ProvideValue(const QString &Source);
};

} // namespace zavo
