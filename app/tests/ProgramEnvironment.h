#pragma once

#include "ZvProcess.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A private home for one run of the program: settings, data and the host
// folders of the installer all live in a temporary tree, and the update check
// and the community service go to 127.0.0.1 (a closed port unless a stand-in
// listens on communityPort). The settings file is the one of the program's
// application name.
class ProgramEnvironment
{
public:
    explicit ProgramEnvironment(const QString& applicationName = QStringLiteral("Zanther Velarte 2"),
                                int communityPort = 1)
    {
        const QByteArray community = "127.0.0.1:" + QByteArray::number(communityPort);
        QDir(root()).mkpath("config/Zanther");
        QDir(root()).mkpath("presets");
        QFile settings(root() + "/config/Zanther/" + applicationName + ".conf");
        settings.open(QIODevice::WriteOnly);
        settings.write("[General]\nUPDATE_BASE_URL=http://127.0.0.1:1\n"
                       "[PluginInstaller]\n"
                       "preferencesFolder=" + (root() + "/prefs").toUtf8() + "\n"
                       "systemPluginsFolder=" + (root() + "/system").toUtf8() + "\n"
                       "catalogPresetsFolder=" + (root() + "/presets").toUtf8() + "\n"
                       "[Community]\nscheme=http\nbackendBase=" + community + "/v3/\n"
                       "developmentBase=" + community + "/public/v3/\nsiteUrl=http://" + community + "\n"
                       "textureStorageUrl=http://" + community + "/textures/\n");
    }

    QString root() const { return m_home.path(); }

    void apply(zvtest::ZvProcess& process, const QString& rootQml) const
    {
        process.setEnv("HOME", root().toStdString());
        process.setEnv("XDG_CONFIG_HOME", (root() + "/config").toStdString());
        process.setEnv("XDG_DATA_HOME", (root() + "/data").toStdString());
#ifdef ZV_TEST_QML_IMPORT_DIR
        // The test-only QML modules (ZvTestHooks, whose preview gate the
        // test roots import).
        process.setEnv("QML2_IMPORT_PATH", ZV_TEST_QML_IMPORT_DIR);
#endif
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
