/*
 * Makes the colour re-map known on import both to QML, under the URI passed in, and to TEFactory,
 * whose entry pairs the effect's factory with its worker's.
 */
#include "TMosarcoPlugin.h"

#include "TColorReMap.h"
#include "TColorReMapWorker.h"
#include "TEFactory.h"

#include <QtQml>

static void initColorReMapResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(remapfx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initColorReMapResources();
    qmlRegisterType<TColorReMap>(uri, 1, 0, "TColorReMap");
    TEFactory::registerClass(QStringLiteral("TColorReMap"), createTColorReMap, createTColorReMapWorker,
                             QVariantMap(), false);
}
