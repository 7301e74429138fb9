/*
 * Makes the effect available to QML as TVelarte 1.0 and to TEFactory through its two create
 * functions, after initVelarteResources has registered the resources compiled into the library.
 */
#include "TMosarcoPlugin.h"

#include "TEFactory.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QtQml>

static void initVelarteResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(velartefx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent) : QQmlExtensionPlugin(parent) {}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initVelarteResources();
    qmlRegisterType<TVelarte>(uri, 1, 0, "TVelarte");
    TEFactory::registerClass(QStringLiteral("TVelarte"), createTVelarte, createTVelarteWorker, QVariantMap(),
                             false);
}
