/*
 * Registers the module with QML and with the node factory as the plug-in is loaded. The native
 * types, the singleton and the event filters come first, then the two node classes with their
 * factory functions, and last the components found in the resources.
 */
#include "TControlsPlugin.h"

#include "TAppEventFilter.h"
#include "TDialogPlacement.h"
#include "TDialogText.h"
#include "TFboView.h"
#include "TFieldEscape.h"
#include "TFocusRelease.h"
#include "TGLImageView.h"
#include "TImpImageList.h"
#include "TImpImageListWorker.h"
#include "TMessageBoxDefault.h"
#include "TNodeFactory.h"
#include "TNodeRootWithAdjust.h"
#include "TNodeRootWithAdjustWorker.h"
#include "TPopupMenu.h"
#include "TSMatView.h"
#include "ZnCursorShapeArea.h"

#include <QDir>
#include <QtQml>

namespace {

// Every "Name.qml" of the module's resources (upper-case first letter) is
// the QML type Name.
void registerComponents(const char* uri)
{
    static QList<QByteArray> names; // type names must outlive the registration
    const QDir dir(QStringLiteral(":/TControls"));
    for (const QString& file : dir.entryList({QStringLiteral("*.qml")}, QDir::Files)) {
        const QString name = file.chopped(4);
        // Emptiness is tested first, because at(0) needs at least one character.
        if (name.isEmpty() || !name.at(0).isUpper())
            continue;
        // A growing list moves the QByteArray handles but not their characters, so pointers passed
        // to earlier registrations stay valid.
        names.append(name.toUtf8());
        qmlRegisterType(QUrl(QStringLiteral("qrc:/TControls/") + file), uri, 1, 0, names.last().constData());
    }
}

} // namespace

// Passed to TNodeFactory together with createRootNodeWithAdjustWorker, so that node and worker
// come from matching classes.
TNode* createRootNodeWithAdjust(TImproc* improc, unsigned id)
{
    return new TNodeRootWithAdjust(improc, id);
}

TNodeWorker* createRootNodeWithAdjustWorker(unsigned a, unsigned b)
{
    return new TNodeRootWithAdjustWorker(a, b);
}

TNode* createImageListNode(TImproc* improc, unsigned id)
{
    return new TImpImageList(improc, id);
}

TNodeWorker* createImageListNodeWorker(unsigned a, unsigned b)
{
    return new TImpImageListWorker(a, b);
}

// Registration results are not tested: a failed one shows as a QML error
// where the type is used.
void TControlsPlugin::registerTypes(const char* uri)
{
    // Must come before registerComponents, which finds its files by listing this resource folder;
    // an unregistered folder lists as empty and would yield no types.
    Q_INIT_RESOURCE(tcontrols);

    qmlRegisterType<TFboView>(uri, 1, 0, "TFboView");
    qmlRegisterType<TGLImageView>(uri, 1, 0, "TGLImageView");
    qmlRegisterType<TSMatView>(uri, 1, 0, "TSMatView");
    qmlRegisterType<ZnCursorShapeArea>(uri, 1, 0, "ZnCursorShapeArea");
    qmlRegisterType<TPopupMenu>(uri, 1, 0, "TPopupMenu");
    // The QML name differs from the C++ class: "TNodeRoot" makes a TNodeRootWithAdjust, here as in
    // the node factory below.
    qmlRegisterType<TNodeRootWithAdjust>(uri, 1, 0, "TNodeRoot");
    qmlRegisterType<TImpImageList>(uri, 1, 0, "TImpImageList");
    // The function runs when an engine first uses the singleton, and that engine then owns the
    // object.
    qmlRegisterSingletonType<TDialogText>(uri, 1, 0, "TDialogText",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new TDialogText(); });
    // Qt asks the filter installed last first: TFocusRelease sees an event before the other three
    // and TDialogPlacement after them. A filter that returns true hides the event from those still
    // to come, so the order of these calls matters.
    installAppEventFilterOnce<TDialogPlacement>();
    installAppEventFilterOnce<TMessageBoxDefault>();
    installAppEventFilterOnce<TFieldEscape>();
    installAppEventFilterOnce<TFocusRelease>();

    const QString hidden = QStringLiteral("Hidden");
    TNodeFactory::registerNodeClass(QStringLiteral("TNodeRoot"), createRootNodeWithAdjust,
                                    createRootNodeWithAdjustWorker, QUrl(QStringLiteral("qrc:///TControls/NRootNodeGUI.qml")),
                                    TNodeInfo(tr("Root Mode"), hidden, QUrl(), tr("Root Node"), {}, {}, {}));
    TNodeFactory::registerNodeClass(QStringLiteral("TImpImageList"), createImageListNode, createImageListNodeWorker,
                                    QUrl(QString()), TNodeInfo(tr("Image List"), hidden, QUrl(), tr("Image List"), {}, {}, {}));

    registerComponents(uri);
}
