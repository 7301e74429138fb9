#include "TBasePlugin.h"

#include "TEffect.h"
#include "TImpServer.h"
#include "TTreeNodeLayer.h"
#include "TNetworkUtils.h"
#include "TUtils.h"

#include <QtQml>

namespace {

QObject* tutils_singletontype_provider(QQmlEngine*, QJSEngine*)
{
    return new TUtils();
}

QObject* tnetworkutils_singletontype_provider(QQmlEngine*, QJSEngine*)
{
    return new TNetworkUtils();
}

} // namespace

// No registration result is tested: one that fails leaves the others in place.
void TBasePlugin::registerTypes(const char* uri)
{
    Q_INIT_RESOURCE(tbase);

    qmlRegisterType<TEffect>(uri, 1, 0, "TEffect");
    qmlRegisterType<TImpServer>(uri, 1, 0, "TImpServer");
    qmlRegisterType<TTreeNodeLayer>(uri, 1, 0, "TTreeNodeLayer");

    qmlRegisterSingletonType<TUtils>(uri, 1, 0, "TUtils", tutils_singletontype_provider);
    qmlRegisterSingletonType<TNetworkUtils>(uri, 1, 0, "TNetworkUtils", tnetworkutils_singletontype_provider);
}
