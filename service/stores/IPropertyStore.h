#pragma once

#include <QString>
#include <QVariant>

namespace zavo {

/// A key-value store that outlives the run: the application properties, or the preferences.
class IPropertyStore
{
public:
    virtual ~IPropertyStore() = default;

    /// Invalid when the key is absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
};

namespace PropertyKey {
inline const QString isUserSignedIn = QStringLiteral("isUserSignedIn");
inline const QString wasCarouselSeen = QStringLiteral("wasCarouselSeen");
inline const QString PnsRegistrationId = QStringLiteral("__NHRegistrationId");
inline const QString FcmToken = QStringLiteral("androidFcmToken");
} // namespace PropertyKey

} // namespace zavo
