// A stand-in node library: registers the classes of StandInClasses.def that
// belong to its URI (STANDIN_URI) as plain layer nodes with their labels and
// panels "qrc:/<URI>/<Class>GUI.qml". NDrawShape's worker draws a white
// square an eighth of the image's width, so a layer's placement shows.
#include "TEFactory.h"
#include "TSFbo.h"
#include "TTreeNodeLayer.h"
#include "TTreeNodeLayerWorker.h"

#include <QQmlExtensionPlugin>
#include <QtQml>
#include <opencv2/core.hpp>

namespace {

// Puts a new image in place of the layer's input, of which only the width and the scale are read.
class SquareWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override
    {
        // An input 320 pixels wide gives a side of 40; below 8 pixels the division yields 0, and
        // max keeps the matrix from being empty.
        const int side = std::max(1, io.width() / 8);
        // Read before io is replaced, since the assignment drops the old buffer and its scale with
        // it.
        const float scale = io.scale();
        io = TSFbo(cv::Mat(side, side, CV_8UC4, cv::Scalar::all(255)), GL_RGBA8);
        io.setScale(scale);
        return QString();
    }
};

TEBaseWorker* createLayerWorker(const QString& name, unsigned a, unsigned b)
{
    return new TTreeNodeLayerWorker(name, a, b);
}

TEBaseWorker* createSquareWorker(const QString& name, unsigned a, unsigned b)
{
    return new SquareWorker(name, a, b);
}

// First use of the class list: it defines a create function for each entry, whatever its module.
// registerTypes includes the list again with another meaning of the macro, hence the #undef. The
// cast is unchecked, so a parent must be a TTreeNode.
#define STANDIN_CLASS(Module, Class, text)                                                                    \
    TEBase* create##Class(TEBase* parent)                                                                   \
    {                                                                                                       \
        return new TTreeNodeLayer(QStringLiteral(#Class), 1, static_cast<TTreeNode*>(parent));              \
    }
#include "StandInClasses.def"
#undef STANDIN_CLASS

void registerClass(const char* module, const char* className, const char* text, TEFactory::CreateFunction create)
{
    // qstrcmp gives 0 for equal names, so entries of other modules end here.
    if (qstrcmp(module, STANDIN_URI) != 0)
        return;
    const QString name = QString::fromLatin1(className);
    // For a module "Abc", NDrawShape gets the panel "qrc:/Abc/NDrawShapeGUI.qml".
    const QVariantMap info{{"text", QString::fromLatin1(text)},
                           {"qml", QStringLiteral("qrc:/%1/%2GUI.qml").arg(module, name)},
                           {"desc", QString::fromLatin1(text)},
                           {"icon", QString()}};
    TEFactory::registerClass(name, create, name == "NDrawShape" ? createSquareWorker : createLayerWorker, info,
                             true);
}

} // namespace

class StandInNodesPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char* uri) override
    {
        // The classes go to TEFactory, not to the QML engine; this call makes the import valid
        // although no QML type is registered under the URI.
        qmlRegisterModule(uri, 1, 0);
#define STANDIN_CLASS(Module, Class, text) registerClass(#Module, #Class, text, create##Class);
#include "StandInClasses.def"
#undef STANDIN_CLASS
    }
};

#include "StandInNodesPlugin.moc"
