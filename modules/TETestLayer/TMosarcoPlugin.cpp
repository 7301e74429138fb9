/*
 * Makes the test layer available under one name in two places: to QML as version 1.0 of a type,
 * and to TEFactory with its GUI and worker factories.
 */
#include "TMosarcoPlugin.h"

#include "TEFactory.h"
#include "TTestLayer.h"
#include "TTestLayerWorker.h"

#include <QtQml>

static void initTestLayerResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(testlayerfx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initTestLayerResources();
    qmlRegisterType<TTestLayer>(uri, 1, 0, "TTestLayer");
    TEFactory::registerClass(QStringLiteral("TTestLayer"), createGUI, createWorker, QVariantMap());
}
