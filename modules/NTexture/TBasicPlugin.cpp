// The QML extension plug-in of the overlay layer library: registers the
// library's resources, then every layer class of NTXLayerClasses.def, in its
// order, as a QML type 1.0 of the URI and with the core's class registry.
#include "TBasicPlugin.h"

#include "NTXLayers.h"
#include "NTXResources.h"
#include "TEFactory.h"

#include <QCoreApplication>
#include <QtQml>

TBasicPlugin::TBasicPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TBasicPlugin::registerTypes(const char* uri)
{
    ntxInitResources();
    // One map for all classes: each registration sees exactly its own four entries.
    QVariantMap info;
#define NTX_CLASS(Class, text)                                                                        \
    info[QStringLiteral("text")] = QCoreApplication::translate("TBasicPlugin", text);                 \
    info[QStringLiteral("qml")] = QStringLiteral("qrc:/NTexture/" #Class "GUI.qml");                  \
    info[QStringLiteral("desc")] = info.value(QStringLiteral("text"));                                \
    info[QStringLiteral("icon")] = QStringLiteral("qrc:/NBasic/basic.png");                           \
    qmlRegisterType<Class>(uri, 1, 0, #Class);                                                        \
    TEFactory::registerClass(QStringLiteral(#Class), create##Class, create##Class##Worker, info, true);
#include "NTXLayerClasses.def"
#undef NTX_CLASS
}
