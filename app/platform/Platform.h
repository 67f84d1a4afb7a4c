#pragma once

#include <QString>
#include <QUrl>

namespace zavo {

class IContactsManager;
class ICredentialStore;
class ILauncher;
class IPlatformSpecific;
class IPropertyStore;

namespace PlatformName {
inline const QString UWP = QStringLiteral("UWP");
inline const QString Android = QStringLiteral("Android");
inline const QString iOS = QStringLiteral("iOS");
} // namespace PlatformName

/// What a head hands to the application.
struct Platform
{
    IPropertyStore &properties;
    IPropertyStore &preferences;
    ICredentialStore &credentials;
    IPlatformSpecific &specific;
    ILauncher &launcher;
    IContactsManager *contacts = nullptr; ///< Null where there is no address book.

    QString name = PlatformName::UWP;
    bool isDesktop = true;
    QString dataFolder;
    QString documentsFolder;
    QUrl server;  ///< The analysis service.
    QUrl webSite; ///< The vendor's web site.

    bool isWindows() const { return name == PlatformName::UWP; }
    QString storeFolder() const { return isWindows() ? dataFolder : documentsFolder; }
};

} // namespace zavo
