// Set-up of the node-tree panel's Qt Quick test: the singleton "NodeTreeTest"
// 1.0 gives a test photo as the effect's input, reports the image server's
// draws into a view, and names the folder for the screenshots; the module
// also holds the recording effect, which counts previews and undo points.
#include "Imagecore.h"
#include "RecordingEffect.h"
#include "DrawLog.h"
#include "TImpServerThread.h"
#include "TEFactory.h"
#include "TSMat.h"
#include "TTreeNodeLayer.h"
#include "TTreeNodeLayerWorker.h"
#include "TestPhotos.h"

#include <QDir>
#include <QtQml>

namespace {

class NodeTreeTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString artefactDir READ artefactDir CONSTANT)

public:
    QString artefactDir() const { return QStringLiteral(NODETREE_ARTEFACT_DIR); }

    // The coffee photo at 320 x 240, darkened so a white layer stands out.
    Q_INVOKABLE TSMat photo() const
    {
        cv::Mat rgb = zvtest::rgbPhoto("coffee.png", cv::Size(320, 240));
        rgb.convertTo(rgb, CV_16UC3, 257 * 0.5);
        return TSMat(rgb, 41);
    }

    Q_INVOKABLE int drawCount(uint viewUid) const { return m_draws.record(viewUid).count; }
    Q_INVOKABLE QSize drawSize(uint viewUid) const { return m_draws.record(viewUid).size; }

private:
    // The draws into the views since the first test asked for the singleton.
    const zvtest::DrawLog m_draws;
};

// Layer classes for the loader's cases: one without a panel entry, one whose
// panel file is missing, one whose panel records what it found on completion.
#define TEST_LAYER(Class)                                                                                   \
    TEBase* create##Class(TEBase* parent)                                                                   \
    {                                                                                                       \
        return new TTreeNodeLayer(QStringLiteral(#Class), 1, static_cast<TTreeNode*>(parent));              \
    }
TEST_LAYER(NoPanelLayer)
TEST_LAYER(BrokenPanelLayer)
TEST_LAYER(ProbePanelLayer)
#undef TEST_LAYER

TEBaseWorker* createLayerWorker(const QString& name, unsigned a, unsigned b)
{
    return new TTreeNodeLayerWorker(name, a, b);
}

void registerTestLayers()
{
    TEFactory::registerClass(QStringLiteral("NoPanelLayer"), createNoPanelLayer, createLayerWorker,
                             {{"text", "No Panel"}}, true);
    TEFactory::registerClass(QStringLiteral("BrokenPanelLayer"), createBrokenPanelLayer, createLayerWorker,
                             {{"text", "Broken Panel"}, {"qml", "qrc:/NodeTreeTest/Missing.qml"}}, true);
    TEFactory::registerClass(QStringLiteral("ProbePanelLayer"), createProbePanelLayer, createLayerWorker,
                             {{"text", "Probe"}, {"qml", QUrl::fromLocalFile(NODETREE_QML_DIR "/ProbePanel.qml").toString()}},
                             true);
}

void setUpNodeTreeTests()
{
    registerTestLayers();
    const QString data = QDir::temp().filePath(QStringLiteral("nodetree-qml-test"));
    Imagecore::init(data + QStringLiteral("/shared/"), QUrl(), data + QStringLiteral("/zmrc"));
    qmlRegisterType<RecordingEffect>("NodeTreeTest", 1, 0, "RecordingEffect");
    qmlRegisterSingletonType<NodeTreeTest>("NodeTreeTest", 1, 0, "NodeTreeTest",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new NodeTreeTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpNodeTreeTests)

#include "NodeTreeQmlSetup.moc"
