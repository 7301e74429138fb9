// The plug-in of the QML module TComponents. It holds no state: it makes the
// module's resources (QML files, icons, tour pictures) available and gives
// every upper-case "Name.qml" of them the type name Name.
#include "TControlsPlugin.h"

#include <QDir>
#include <QtQml>

// The resources of a shared library register themselves when it is loaded;
// the explicit call keeps that true should the module ever be linked statically.
void TControlsPlugin::registerTypes(const char* uri)
{
    Q_INIT_RESOURCE(tcomponents_qml);
    Q_INIT_RESOURCE(tcomponents_pictures);

    // Registration results are not tested: a failed one shows as a QML error
    // where the type is used.
    static QList<QByteArray> names; // type names must outlive the registration
    const QDir dir(QStringLiteral(":/TComponents"));
    for (const QString& file : dir.entryList({QStringLiteral("*.qml")}, QDir::Files)) {
        const QString name = file.chopped(4);
        if (name.isEmpty() || !name.at(0).isUpper())
            continue;
        names.append(name.toUtf8());
        qmlRegisterType(QUrl(QStringLiteral("qrc:/TComponents/") + file), uri, 1, 0, names.last().constData());
    }
}
