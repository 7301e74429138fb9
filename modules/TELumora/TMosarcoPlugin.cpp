/*
 * Makes the TLumora effect available both as a QML type and through TEFactory, initialising the
 * shader resources first so that they are present before either registration can produce an
 * instance.
 */
#include "TMosarcoPlugin.h"

#include "TEFactory.h"
#include "TLumora.h"
#include "TLumoraWorker.h"

#include <QtQml>

static void initLumoraResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(lumorafx);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent) : QQmlExtensionPlugin(parent) {}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    initLumoraResources();
    qmlRegisterType<TLumora>(uri, 1, 0, "TLumora");
    TEFactory::registerClass(QStringLiteral("TLumora"), createTLumora, createTLumoraWorker, QVariantMap(), false);
}
