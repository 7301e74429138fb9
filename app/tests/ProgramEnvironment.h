#pragma once

#include "ZvProcess.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A private home for one run of the program: settings, data and the host
// folders of the installer all live in a temporary tree, and the update check
// goes to a closed port on 127.0.0.1.
class ProgramEnvironment
{
public:
    ProgramEnvironment()
    {
        QDir(root()).mkpath("config/Zanther");
        QDir(root()).mkpath("presets");
        QFile settings(root() + "/config/Zanther/Zanther Velarte 2.conf");
        settings.open(QIODevice::WriteOnly);
        settings.write("[General]\nUPDATE_BASE_URL=http://127.0.0.1:1\n"
                       "[PluginInstaller]\n"
                       "preferencesFolder=" + (root() + "/prefs").toUtf8() + "\n"
                       "systemPluginsFolder=" + (root() + "/system").toUtf8() + "\n"
                       "catalogPresetsFolder=" + (root() + "/presets").toUtf8() + "\n");
    }

    QString root() const { return m_home.path(); }

    void apply(zvtest::ZvProcess& process, const QString& rootQml) const
    {
        process.setEnv("HOME", root().toStdString());
        process.setEnv("XDG_CONFIG_HOME", (root() + "/config").toStdString());
        process.setEnv("XDG_DATA_HOME", (root() + "/data").toStdString());
        if (rootQml.isEmpty())
            process.setEnv("ZV_TEST_MAIN_QML", "");
        else if (QFileInfo(rootQml).isAbsolute())
            process.setEnv("ZV_TEST_MAIN_QML", rootQml.toStdString());
        else
            process.setEnv("ZV_TEST_MAIN_QML", (QStringLiteral(ZV_TEST_QML_DIR "/") + rootQml).toStdString());
    }

    // The installer's mark: the catalogue host's preset link.
    bool installerRan() const
    {
        return QFileInfo(root() + "/presets/ZantherVelarte2.lrtemplate").isSymLink();
    }

private:
    QTemporaryDir m_home;
};
