// The plug-in of the QML module TPresets: every upper-case "Name.qml" of its
// resources is the type Name, beside the native TSqlModel, TDownloadManager
// and TStoreFile.
#include "TControlsPlugin.h"

#include "TCloudReply.h"
#include "TCloudTransport.h"
#include "TNetworkUtils.h"
#include "TSecretStore.h"
#include "TSqlModel.h"
#include "TStoreFile.h"

#include <QDir>
#include <QtQml>

void TControlsPlugin::registerTypes(const char* uri)
{
    Q_INIT_RESOURCE(tpresets);
    Q_INIT_RESOURCE(tpresets_generated);

    static QList<QByteArray> names; // type names must outlive the registration
    const QDir dir(QStringLiteral(":/TPresets"));
    for (const QString& file : dir.entryList({QStringLiteral("*.qml")}, QDir::Files)) {
        const QString name = file.chopped(4);
        if (name.isEmpty() || !name.at(0).isUpper())
            continue;
        names.append(name.toUtf8());
        qmlRegisterType(QUrl(QStringLiteral("qrc:/TPresets/") + file), uri, 1, 0, names.last().constData());
    }
    qmlRegisterType<TSqlModel>(uri, 1, 0, "TSqlModel");
    qmlRegisterType<TNetworkUtils>(uri, 1, 0, "TDownloadManager");
    qmlRegisterType<TStoreFile>(uri, 1, 0, "TStoreFile");
    qmlRegisterType<TCloudTransport>(uri, 1, 0, "TCloudTransport");
    qmlRegisterType<TSecretStore>(uri, 1, 0, "TSecretStore");
    qmlRegisterUncreatableType<TCloudReply>(uri, 1, 0, "TCloudReply", QStringLiteral("made by TCloudTransport"));
}
