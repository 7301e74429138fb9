/*
 * Registers the QML types, the folder node and three singletons under the uri handed in, all as
 * version 1.0, and equips an engine with the image provider. Qt calls registerTypes before
 * initializeEngine, so the types exist by the time an engine is prepared. Registering a singleton
 * only stores its provider function; the object itself is built when an engine first needs it.
 */
#include "TBasePlugin.h"

#include "TBoundedImageProvider.h"
#include "TEFactory.h"
#include "TENodeEmpty.h"
#include "TENodeEmptyWorker.h"
#include "TEffect.h"
#include "TImpServer.h"
#include "TImproc.h"
#include "TNetworkUtils.h"
#include "TNode.h"
#include "TNodeClassInfo.h"
#include "TTreeNode.h"
#include "TTexturePictures.h"
#include "TTreeNodeLayer.h"
#include "TUtils.h"

#include <QtQml>

namespace {

// The calling engine takes ownership of the object returned, hence no parent here; a second engine
// calls again and gets its own object.
QObject* tutils_singletontype_provider(QQmlEngine*, QJSEngine*)
{
    return new TUtils();
}

QObject* tnodeclassinfo_singletontype_provider(QQmlEngine*, QJSEngine*)
{
    return new TNodeClassInfo();
}

QObject* tnetworkutils_singletontype_provider(QQmlEngine*, QJSEngine*)
{
    return new TNetworkUtils();
}

} // namespace

// No registration result is tested: one that fails leaves the others in place.
void TBasePlugin::registerTypes(const char* uri)
{
    // Resources linked in from a static library are not registered by themselves; without this
    // call the "qrc:/TBase/" paths below could fail to resolve.
    Q_INIT_RESOURCE(tbase);

    qmlRegisterType<TEffect>(uri, 1, 0, "TEffect");
    qmlRegisterType<TImproc>(uri, 1, 0, "TImproc");
    qmlRegisterType<TNode>(uri, 1, 0, "TNode");
    qmlRegisterType<TImpServer>(uri, 1, 0, "TImpServer");
    qmlRegisterType<TTreeNode>(uri, 1, 0, "TTreeNode");
    qmlRegisterType<TTreeNodeLayer>(uri, 1, 0, "TTreeNodeLayer");
    qmlRegisterType<TTexturePictures>(uri, 1, 0, "TTexturePictures");

    // Translated once: a later change of language keeps these texts.
    const QVariantMap folderInfo{{"text", tr("Folder")},
                                 {"qml", QStringLiteral("qrc:/TBase/TENodeEmptyGUI.qml")},
                                 {"desc", tr("Folder Node")},
                                 {"icon", QStringLiteral("qrc:/TBase/icons/arrow-up-down-s.png")}};
    qmlRegisterType<TENodeEmpty>(uri, 1, 0, "TENodeEmpty");
    // The factory's key repeats the QML type name registered just above.
    TEFactory::registerClass(QStringLiteral("TENodeEmpty"), createTENodeEmpty, createTENodeEmptyWorker, folderInfo,
                             true);

    qmlRegisterSingletonType<TUtils>(uri, 1, 0, "TUtils", tutils_singletontype_provider);
    qmlRegisterSingletonType<TNodeClassInfo>(uri, 1, 0, "TNodeClassInfo", tnodeclassinfo_singletontype_provider);
    qmlRegisterSingletonType<TNetworkUtils>(uri, 1, 0, "TNetworkUtils", tnetworkutils_singletontype_provider);
}

void TBasePlugin::initializeEngine(QQmlEngine* engine, const char*)
{
    TBoundedImageProvider::install(engine);
}
