// The QML extension plug-in of the light-flare layer library: registers the
// library's resources, then every layer class of LFClasses.def, in its
// order, as a QML type 1.0 of the URI and with the core's class registry.
#include "TBasicPlugin.h"

#include "LFLayers.h"
#include "LFResources.h"
#include "TEFactory.h"

#include <QCoreApplication>
#include <QtQml>

TBasicPlugin::TBasicPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TBasicPlugin::registerTypes(const char* uri)
{
    lfInitResources();
    QVariantMap info;
#define LF_CLASS(Class, Base, text, desc)                                                             \
    info[QStringLiteral("text")] = QCoreApplication::translate("TBasicPlugin", text);                 \
    info[QStringLiteral("qml")] = QStringLiteral("qrc:/NELightFlare/" #Class "GUI.qml");              \
    info[QStringLiteral("desc")] = QCoreApplication::translate("TBasicPlugin", desc);                 \
    info[QStringLiteral("icon")] = QString();                                                         \
    qmlRegisterType<Class>(uri, 1, 0, #Class);                                                        \
    TEFactory::registerClass(QStringLiteral(#Class), create##Class, create##Class##Worker, info, true);
#include "LFClasses.def"
#undef LF_CLASS
}
