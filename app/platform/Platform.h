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

    // The program was made for Windows first, and its Windows side is the one that suits a desktop: so the desktop
    // head reports "UWP". Code asks for the decisions below by their names, which say what each one chooses.
    bool isUwp() const { return name == PlatformName::UWP; }

    /// A pick list opens as a popup in the middle of the window, not as a picker in place.
    bool picksInPopup() const { return isUwp(); }
    /// The letter bar has arrows that scroll it to either end.
    bool hasLetterBarArrows() const { return isUwp(); }
    /// The device's whole address book is read once signed in.
    bool readsDeviceContacts() const { return !isUwp() && contacts; }
    /// Whether a call can be placed: not from a desktop on the Windows side.
    bool canDial() const { return !(isUwp() && isDesktop); }
    /// A highlighted tab shows an icon of its own.
    bool highlightsTabs() const { return isUwp(); }
    /// Images are named as files of the package rather than as icons of the platform.
    bool namesImageFiles() const { return isUwp(); }
    QString image(const QString &file, const QString &icon) const
    {
        return namesImageFiles() ? "Images/" + file + ".png" : icon;
    }
    /// Whether the glyphs "⯈" and "⯆" stand for open and closed groups, or "➡" and "⬇".
    bool hasTriangleArrows() const { return isUwp(); }
    QString storeFolder() const { return isUwp() ? dataFolder : documentsFolder; }
};

} // namespace zavo
