// The QML extension plug-in of the basic test layers: registers the module's
// resources, then NBrightnessContrast, NBlurSimple and NDrawShape as QML
// types 1.0 of the URI and with the core's class registry.
#include "TBasicPlugin.h"

#include "NBasicResources.h"
#include "NBlurSimple.h"
#include "NBrightnessContrast.h"
#include "NDrawShape.h"
#include "TEFactory.h"

#include <QCoreApplication>
#include <QtQml>

TBasicPlugin::TBasicPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TBasicPlugin::registerTypes(const char* uri)
{
    nbasicInitResources();
    // One map for all classes: each registration sees exactly its own four entries.
    QVariantMap info;
#define NBASIC_CLASS(Class, text, desc)                                                               \
    info[QStringLiteral("text")] = QCoreApplication::translate("TBasicPlugin", text);                 \
    info[QStringLiteral("qml")] = QStringLiteral("qrc:/NBasic/" #Class "GUI.qml");                    \
    info[QStringLiteral("desc")] = QCoreApplication::translate("TBasicPlugin", desc);                 \
    info[QStringLiteral("icon")] = QStringLiteral("qrc:/NBasic/basic.png");                           \
    qmlRegisterType<Class>(uri, 1, 0, #Class);                                                        \
    TEFactory::registerClass(QStringLiteral(#Class), create##Class, create##Class##Worker, info, true);
#include "NBasicClasses.def"
#undef NBASIC_CLASS
}
