/*
 * Makes TApplyHistory known both to the QML engine, as a creatable type, and to TEFactory, with
 * the functions creating it and its worker.
 */
#include "TMosarcoPlugin.h"

#include "TApplyHistory.h"
#include "TApplyHistoryWorker.h"
#include "TEFactory.h"

#include <QtQml>

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    qmlRegisterType<TApplyHistory>(uri, 1, 0, "TApplyHistory");
    TEFactory::registerClass(QStringLiteral("TApplyHistory"), createTApplyHistory, createTApplyHistoryWorker,
                             QVariantMap(), false);
}
