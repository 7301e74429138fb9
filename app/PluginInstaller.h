#pragma once

#include <QMap>
#include <QString>

// Host detection and installation of the host links. The folders where the
// hosts keep their preferences and plug-ins are settings that default to the
// places those hosts use, so on a machine without them nothing is found and
// nothing is made; tests point every folder at a temporary tree.
namespace Zanther {
namespace PluginInstaller {

// Where the links go (and the bundle folder the links point into).
struct Folders
{
    QString executableFolder;    // the folder holding the program
    QString systemPluginsFolder; // the host's fixed system plug-ins folder
    QString catalogPresetsFolder; // the catalogue host's external-editor presets
};

constexpr const char* preferencesFolderKey = "PluginInstaller/preferencesFolder";
constexpr const char* systemPluginsFolderKey = "PluginInstaller/systemPluginsFolder";
constexpr const char* catalogPresetsFolderKey = "PluginInstaller/catalogPresetsFolder";

QString preferencesFolder();
Folders foldersFromSettings();

// Host folder name -> plug-ins folder, read from the host's "Adobe * Paths" files.
QMap<QString, QString> detectHost();
QMap<QString, QString> detectHost(const QString& preferencesFolder);

// Creates the "Zanther" folders and the symbolic links; ignores every failure.
void installPlugins(const QMap<QString, QString>& hosts);
void installPlugins(const QMap<QString, QString>& hosts, const Folders& folders);

} // namespace PluginInstaller
} // namespace Zanther
