#pragma once

#include <QQmlExtensionPlugin>

class TImproc;
class TNode;
class TNodeWorker;

// The QML plug-in of the module "TControls" 1.0: the native views, the popup
// menu and the cursor area, the dialogs' text writer and window placement,
// the root and image-list node classes of the older node framework, and the
// module's QML components, which are resources under "qrc:/TControls/" and
// become types under their file names.
class TControlsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    void registerTypes(const char* uri) override;
};

// The factories of the two node classes, called by the core's node factory
// when a tree names "TNodeRoot" or "TImpImageList"; the core owns the results.
Q_DECL_EXPORT TNode* createRootNodeWithAdjust(TImproc* improc, unsigned id);
Q_DECL_EXPORT TNodeWorker* createRootNodeWithAdjustWorker(unsigned a, unsigned b);
Q_DECL_EXPORT TNode* createImageListNode(TImproc* improc, unsigned id);
Q_DECL_EXPORT TNodeWorker* createImageListNodeWorker(unsigned a, unsigned b);
