/*
 * Registers the photo lab's TTestLayer with QML under the import's URI and with TEFactory under
 * its bare class name. The URI keeps it apart from another module's TTestLayer in QML; TEFactory
 * has one entry per name.
 */
#include "TMosarcoPlugin.h"

#include "TEFactory.h"
#include "TTestLayer.h"
#include "TTestLayerWorker.h"

#include <QtQml>

static void initFotrixResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(fotrixfx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initFotrixResources();
    qmlRegisterType<TTestLayer>(uri, 1, 0, "TTestLayer");
    TEFactory::registerClass(QStringLiteral("TTestLayer"), createTTestLayer, createTTestLayerWorker, QVariantMap(),
                             false);
}
