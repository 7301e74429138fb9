/*
 * Registers the clarity effect in two places when the module is imported: as a QML type under the
 * URI passed in, and with TEFactory, which makes effect and worker by class name.
 */
#include "TMosarcoPlugin.h"

#include "TClarity.h"
#include "TClarityWorker.h"
#include "TEFactory.h"

#include <QtQml>

static void initClarityResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(clarityfx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initClarityResources();
    qmlRegisterType<TClarity>(uri, 1, 0, "TClarity");
    TEFactory::registerClass(QStringLiteral("TClarity"), createTClarity, createTClarityWorker, QVariantMap(), false);
}
