/*
 * Works out the settings from the command line and settings.ini. The data folder comes first,
 * because the file is looked for in the folder given by --data-dir or else in the default one; the
 * server, web site, address book and push channel follow. A relative folder on the command line
 * counts from the working directory, one in the file from the file's own folder. What the user has
 * to put right is thrown as an Error that names the option or the line to change.
 */
#include "desktop/Settings.h"

#include "service/transport/Failure.h"
#include "service/transport/ServerAddress.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QTemporaryFile>

namespace zavo {
namespace {

// A folder needs the execute bit as well, or its owner could not open the files inside.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Reads settings.ini in a given folder. A missing file is no error to QSettings: each key then
// reads as empty and the fallbacks apply. Only a file that cannot be accessed or parsed throws.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &folder)
        : m_folder(folder)
        , m_values(m_folder.filePath("settings.ini"), QSettings::IniFormat)
    {
        if (m_values.status() != QSettings::NoError)
            throw Error(QString("%1 cannot be read. It holds lines such as server=https://HOST.").arg(path()));
    }

    QString path() const { return QDir::toNativeSeparators(m_values.fileName()); }

    /// QSettings takes a value with commas for a list.
    QString text(const QString &key) const { return m_values.value(key).toStringList().join(','); }

    // With the file in /data/zavo, "../cards" becomes /data/cards. An absolute path, from the file
    // or as the fallback, stays where it points.
    QString folder(const QString &key, const QString &fallback) const
    {
        return QDir::cleanPath(m_folder.absoluteFilePath(text(key).isEmpty() ? fallback : text(key)));
    }

private:
    // Must stay declared before m_values, whose initialiser asks it for the file's path.
    QDir m_folder;
    QSettings m_values;
};

// Parents are made with the usual permissions and only the last folder is closed to others. The
// results of making them go unchecked, because the probe below tells in one go whether the folder
// is there and takes files.
void prepareDataFolder(const QString &folder)
{
    if (!QFileInfo::exists(folder) && QDir().mkpath(QFileInfo(folder).absolutePath()))
        QDir().mkdir(folder, ownerOnly);
    // The temporary file gets a unique name, so it meets no existing one, and is removed as soon
    // as the condition has been evaluated.
    if (!QTemporaryFile(folder + "/probe").open())
        throw Error(QString("The data folder %1 cannot be written to. Choose another with --data-dir DIR.")
                        .arg(QDir::toNativeSeparators(folder)));
}

// Keeps the parser's own message and adds where the user can change the address.
QUrl checkedAddress(const QString &text, const QString &advice)
{
    try {
        return ServerAddress::parse(text).url();
    } catch (const Error &error) {
        throw Error(error.message() + ' ' + advice);
    }
}

} // namespace

void Settings::addOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {"server", "The address of the analysis service.", "URL"},
        {"data-dir", "The folder of the local data and of settings.ini.", "DIR"},
        {"address-book", "The folder of vCard files. By default \"contacts\" in the data folder.", "DIR"},
    });
}

Settings Settings::read(const QCommandLineParser &parser, const QString &defaultDataFolder)
{
    const auto givenFolder = [&parser](const QString &option) { return QDir(parser.value(option)).absolutePath(); };
    // An empty --data-dir counts as none given.
    const bool hasDataFolder = !parser.value("data-dir").isEmpty();
    const SettingsFile file(hasDataFolder ? givenFolder("data-dir") : defaultDataFolder);

    Settings settings;
    // A data-dir in the file is heeded only when the option is absent; it can move the data away
    // from the default folder, and "." stands for that folder itself.
    settings.dataFolder = hasDataFolder ? givenFolder("data-dir") : file.folder("data-dir", ".");
    prepareDataFolder(settings.dataFolder);
    // The usual folder may have been made by hand, to hold the settings file.
    if (QDir(settings.dataFolder) == QDir(defaultDataFolder))
        QFile::setPermissions(settings.dataFolder, ownerOnly);

    // Unlike the folders, an empty --server still wins over the file, and so ends in the error
    // below.
    const QString server = parser.isSet("server") ? parser.value("server") : file.text("server");
    const QString advice =
        QString("Start with --server https://HOST, or put the line server=https://HOST into %1.").arg(file.path());
    if (server.isEmpty())
        throw Error("No server is set. " + advice);
    settings.server = checkedAddress(server, advice);

    const QString webSite = file.text("web-site");
    settings.webSite = webSite.isEmpty() ? settings.server.adjusted(QUrl::RemovePath)
                                         : checkedAddress(webSite, QString("Correct web-site in %1.").arg(file.path()));

    settings.addressBook = parser.value("address-book").isEmpty()
                               ? file.folder("address-book", settings.dataFolder + "/contacts")
                               : givenFolder("address-book");
    // A folder that does not exist yet is accepted; only something else under that name is
    // refused.
    if (const QFileInfo book(settings.addressBook); book.exists() && !book.isDir())
        throw Error(QString("The address book %1 is not a folder. Choose another with --address-book DIR.")
                        .arg(QDir::toNativeSeparators(settings.addressBook)));

    settings.pushChannel = file.text("push-channel");
    return settings;
}

} // namespace zavo
