#pragma once

#include <QString>
#include <QUrl>

class QCommandLineParser;

namespace zavo {

/// What the command line and the settings file say. The command line wins.
struct Settings
{
    static void addOptions(QCommandLineParser &parser);
    /// Makes the data folder if it is missing. Throws an Error that tells the user what to set.
    static Settings read(const QCommandLineParser &parser, const QString &defaultDataFolder);

    QUrl server;
    QString dataFolder;
    QString addressBook;
    QUrl webSite;
    QString pushChannel;
};

} // namespace zavo
