/*
 * Finds the hosts' plug-in folders by scanning their path files and places symbolic links there
 * that point back into this program's bundle. detectHost() builds the map of folders and
 * installPlugins() walks it, then handles the system plug-ins folder and the catalogue presets
 * folder, which do not depend on detection. The overloads with fewer arguments take the folders
 * from the settings and forward to the full ones.
 */
#include "PluginInstaller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

namespace Zanther {
namespace PluginInstaller {

namespace {

// These are joined to a folder by plain concatenation, hence the leading slash. The first two
// follow the executable's folder, the third a plug-ins folder.
const char* const pluginBundle = "/../Resources/Zanther_Velarte2.plugin";
const char* const catalogPreset = "/../Resources/ZantherVelarte2.lrtemplate";
const char* const pluginLink = "/Zanther/Zanther_Velarte2.plugin";

void collectPluginFolders(const QString& filePath, QMap<QString, QString>& hosts)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Several strings can share a line, separated by zero characters, so each piece is tested
        // by itself.
        const QStringList pieces = in.readLine().split(QChar(0));
        for (const QString& piece : pieces) {
            if (!piece.toUpper().contains(QLatin1String("PLUG-INS")))
                continue;
            // For /Applications/<host>/Plug-ins part 2 is the host folder.
            const QStringList parts = piece.split(QLatin1Char('/'));
            // The leading slash makes part 0 empty, so "/Applications/HostA/Plug-ins" is stored
            // under "HostA". The size check guards the index, and a later piece with the same host
            // name replaces the earlier one.
            if (parts.size() >= 3)
                hosts[parts.at(2)] = piece;
        }
    }
}

} // namespace

QString preferencesFolder()
{
    return QSettings().value(preferencesFolderKey, QDir::homePath() + "/Library/Preferences").toString();
}

Folders foldersFromSettings()
{
    QSettings settings;
    Folders folders;
    folders.executableFolder = QCoreApplication::applicationDirPath();
    folders.systemPluginsFolder =
        settings.value(systemPluginsFolderKey, "/Library/Application Support/Adobe/Plug-ins/CC").toString();
    folders.catalogPresetsFolder =
        settings
            .value(catalogPresetsFolderKey,
                   QDir::homePath() + "/Library/Application Support/Adobe/Lightroom/External Editor Presets")
            .toString();
    return folders;
}

QMap<QString, QString> detectHost()
{
    return detectHost(preferencesFolder());
}

QMap<QString, QString> detectHost(const QString& preferencesFolder)
{
    qDebug() << "preferenceDir: " << preferencesFolder;
    QMap<QString, QString> hosts;
    const QDir folder(preferencesFolder);
    // Entries come in no fixed order, so if two files name the same host folder, the one read last
    // decides.
    const QStringList files =
        folder.entryList({QStringLiteral("Adobe * Paths")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : files)
        collectPluginFolders(folder.filePath(name), hosts);
    return hosts;
}

void installPlugins(const QMap<QString, QString>& hosts)
{
    installPlugins(hosts, foldersFromSettings());
}

void installPlugins(const QMap<QString, QString>& hosts, const Folders& folders)
{
    const QString bundle = folders.executableFolder + pluginBundle;
    // Iterating a QMap yields its values, here the folder paths, not the host names.
    for (const QString& pluginsFolder : hosts) {
        if (!QDir(pluginsFolder).exists())
            continue;
        // Makes one level only and does no harm if the folder exists. It must come before the
        // link, which needs its parent folder.
        QDir().mkdir(pluginsFolder + "/Zanther");
        // exists() follows links, so a dangling link counts as missing.
        if (!QFileInfo::exists(pluginsFolder + pluginLink) && QFileInfo::exists(bundle))
            QFile::link(bundle, pluginsFolder + pluginLink);
    }

    const QString systemFolder = QDir(folders.systemPluginsFolder).absolutePath();
    // As mkdir() does not create missing parents, nothing appears on a machine without the system
    // folder.
    QDir().mkdir(systemFolder + "/Zanther");
    if (QDir(systemFolder).exists())
        QFile::link(bundle, systemFolder + pluginLink);

    // The first argument is what the link points to, the second the link itself. An existing entry
    // of that name is not replaced, so repeated runs leave it alone.
    QFile::link(folders.executableFolder + catalogPreset, folders.catalogPresetsFolder + "/ZantherVelarte2.lrtemplate");
}

} // namespace PluginInstaller
} // namespace Zanther
