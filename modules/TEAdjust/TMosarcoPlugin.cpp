/*
 * Importing the module initialises its resources, then offers TAdjust to QML and registers the
 * effect and worker factories under that same name with TEFactory.
 */
#include "TMosarcoPlugin.h"

#include "TAdjust.h"
#include "TAdjustWorker.h"
#include "TEFactory.h"

#include <QtQml>

static void initAdjustResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(tunefx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initAdjustResources();
    qmlRegisterType<TAdjust>(uri, 1, 0, "TAdjust");
    TEFactory::registerClass(QStringLiteral("TAdjust"), createTAdjust, createTAdjustWorker, QVariantMap(), false);
}
