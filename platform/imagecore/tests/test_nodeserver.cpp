// The older node framework hosted by the image server: a tree of small test
// nodes (a flat fill that logs what its worker saw), the deferred child-count
// signals, one render per write, the changed parameters per request, children
// drawing into their parent's image, the model, presets, undo, apply, saving,
// preset thumbnails and publishing to the frame-buffer views; and the four
// node selections against a CPU reference on a bare context.
#include "CameraPhoto.h"
#include "CutOutEdge.h"
#include "EffectTestSupport.h"
#include "GpuTestSupport.h"
#include "LogRecorder.h"
#include "SelectionReference.h"
#include "TFboViewProvider.h"
#include "TImpImageList.h"
#include "../TImpRequestQueue.h"
#include "TImpServerThread.h"
#include "TJson.h"
#include "TUid.h"
#include "TNodeFactory.h"
#include "TNodeModel.h"
#include "TNodeRootWithAdjust.h"
#include "TNodeThumbnails.h"
#include "TNodeWorker.h"
#include "TestPhotos.h"
#include "Workspace.h"
#include "FileInfo.h"
#include "ImageIOManager.h"

#include <QMutex>
#include <QWaitCondition>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <thread>
#include <QOpenGLFunctions_3_3_Core>

namespace {

using effecttest::settle;
using effecttest::waitFor;

QMutex g_logMutex;
QList<QStringList> g_changed; // the changed keys each doProc saw

QList<QStringList> takeLog()
{
    QMutexLocker lock(&g_logMutex);
    const QList<QStringList> log = g_changed;
    g_changed.clear();
    return log;
}

// A node filling its image with grey "level".
class TTestFlatNode : public TNode
{
    Q_OBJECT
    Q_PROPERTY(qreal level READ level WRITE setLevel NOTIFY levelChanged)

public:
    explicit TTestFlatNode(TImproc* parent = nullptr, unsigned id = 0)
        : TNode(parent, id)
    {
        defineParam<float>("level", 0.5f, true);
        finalizeTNodeClass("TTestFlat");
    }
    qreal level() const { return paramValue<float>("level"); }
    void setLevel(qreal value)
    {
        if (setParamValue("level", float(value)))
            emit levelChanged();
    }

signals:
    void levelChanged();
};

class TTestFlatWorker : public TNodeWorker
{
public:
    using TNodeWorker::TNodeWorker;
    QString doProc(TSFbo& buffer) override
    {
        QStringList changed;
        for (const QString& key : params().keys())
            if (isPmValueChanged(key))
                changed << key;
        {
            QMutexLocker lock(&g_logMutex);
            g_changed.append(changed);
        }
        const float v = paramValue<float>("level");
        TSFbo filled(cv::Mat(buffer.height(), buffer.width(), CV_32FC4, cv::Scalar(v, v, v, 1)), GL_RGBA16F);
        filled.setScale(buffer.scale());
        buffer = filled;
        playNice();
        return QString();
    }
};

TNode* createFlat(TImproc* parent, unsigned id)
{
    return new TTestFlatNode(parent, id);
}

TNodeWorker* createFlatWorker(unsigned a, unsigned b)
{
    return new TTestFlatWorker(a, b);
}

// While closed, holds each render that passes it on the server until the GUI
// thread's event loop has turned once after the render reached it; keeps the
// sizes of the runs it held.
class RenderGate
{
public:
    void close()
    {
        QMutexLocker lock(&m_mutex);
        m_closed = true;
        m_held.clear();
        m_released = 0;
    }
    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_closed = false;
        m_condition.wakeAll();
    }
    QList<QSize> held() const
    {
        QMutexLocker lock(&m_mutex);
        return m_held;
    }
    // Server thread.
    void pass(QSize size)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_closed)
            return;
        m_held.append(size);
        const int ticket = m_held.size();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] {
            QMutexLocker released(&m_mutex);
            ++m_released;
            m_condition.wakeAll();
        }, Qt::QueuedConnection);
        while (m_closed && m_released < ticket)
            m_condition.wait(&m_mutex);
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_closed = false;
    QList<QSize> m_held;
    int m_released = 0;
};

RenderGate g_gate;

// A flat node whose renders pass the gate, and throw as a failed allocation
// would while "fail" is set.
class TTestHeldNode : public TTestFlatNode
{
public:
    explicit TTestHeldNode(TImproc* parent = nullptr, unsigned id = 0)
        : TTestFlatNode(parent, id)
    {
        defineParam<bool>("fail", false, true);
        finalizeTNodeClass("TTestHeld");
    }
};

class TTestHeldWorker : public TTestFlatWorker
{
public:
    using TTestFlatWorker::TTestFlatWorker;
    QString doProc(TSFbo& buffer) override
    {
        g_gate.pass(buffer.size());
        if (paramValue<bool>("fail"))
            throw std::bad_alloc();
        return TTestFlatWorker::doProc(buffer);
    }
};

// A save's end as saveEnded told it.
struct Saved
{
    bool ended = false;
    bool written = false;
    QString failure;
};

// A save of root's tree into file, waited for to its end.
Saved save(TNode* root, const QString& file, const QVariantMap& options)
{
    QSignalSpy ended(root, &TNode::saveEnded);
    const int token = root->saveOutputToFile(QUrl::fromLocalFile(file), options);
    if (!waitFor([&] { return ended.count() > 0; }) || ended.at(0).at(0).toInt() != token)
        return {};
    return {true, ended.at(0).at(1).toBool(), ended.at(0).at(2).toString()};
}

double level(const TSMat& image)
{
    return cv::mean(image.mat())[0] / 65535.0;
}

class NodeServerTest : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        TNodeFactory::registerNodeClass("TTestFlat", createFlat, createFlatWorker, QUrl(),
                                        TNodeInfo("Flat", "Test", QUrl(), "Flat", {}, {}, {}));
        TNodeFactory::registerNodeClass(
            "TTestHeld", [](TImproc* parent, unsigned id) -> TNode* { return new TTestHeldNode(parent, id); },
            [](unsigned a, unsigned b) -> TNodeWorker* { return new TTestHeldWorker(a, b); }, QUrl(),
            TNodeInfo("Held", "Test", QUrl(), "Held", {}, {}, {}));
    }

    void TearDown() override
    {
        g_gate.open();
        ServerTest::TearDown();
    }

    void SetUp() override
    {
        ServerTest::SetUp();
        root = m_server->rootNode();
        root->setInput(TSMat(cv::Mat(30, 40, CV_16UC3, cv::Scalar::all(0.1 * 65535)), 9));
        takeLog();
    }

    // Opens the image as the source, as the image list asks the server to:
    // true once the reader's image was taken.
    bool opened(const QUrl& url)
    {
        m_server->imageList()->setImageUrl(url);
        return waitFor([&] { return m_server->openingFileName().isEmpty(); });
    }

    // Waits for the next finished render of the hosted tree.
    bool rendered(const std::function<void()>& change)
    {
        QSignalSpy done(root, &TNode::rendered);
        change();
        return waitFor([&] { return done.count() > 0; }) && waitFor([&] { return m_server->numOfReqsInQeueue() == 0; });
    }

    TTestFlatNode* addFlat(float value, float opacity = 1.f, TNode* parent = nullptr)
    {
        auto* node = qobject_cast<TTestFlatNode*>(m_server->createChild("TTestFlat", parent));
        EXPECT_NE(node, nullptr);
        node->setParamValue("level", value);
        node->setOpacity(opacity);
        return node;
    }

    // What node publishes for a view of (tag, "mask") on a blocking render,
    // read back as 8-bit RGBA rows from the top.
    cv::Mat published(TNode* node, const QString& tag)
    {
        TFboViewProvider* provider = TImpServerThread::m_fboViewProvider_p;
        EXPECT_NE(provider, nullptr);
        if (!provider)
            return cv::Mat();
        const uint key = TFboViewProvider::key(tag, int(node->uid()), "mask");
        struct Seen
        {
            QMutex mutex;
            int texture = 0;
            QSize size;
        };
        const auto seen = std::make_shared<Seen>();
        provider->insertReq(key, QSize());
        const QMetaObject::Connection connection = QObject::connect(
            provider, &TFboViewProvider::textureReady, provider,
            [seen, key](uint k, int texture, QSize size, float) {
                QMutexLocker lock(&seen->mutex);
                if (k == key) {
                    seen->texture = texture;
                    seen->size = size;
                }
            },
            Qt::DirectConnection);
        node->blockAndUpdateFbo(tag, "mask");
        cv::Mat pixels;
        if (waitFor([&] {
                QMutexLocker lock(&seen->mutex);
                return seen->texture != 0;
            })) {
            // Readable in another context of the group, while still requested.
            zvtest::GLTestContext gl;
            auto* f = gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
            QMutexLocker lock(&seen->mutex);
            pixels.create(seen->size.height(), seen->size.width(), CV_8UC4);
            GLuint fbo = 0;
            f->glGenFramebuffers(1, &fbo);
            f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GLuint(seen->texture), 0);
            f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
            f->glReadPixels(0, 0, pixels.cols, pixels.rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data);
            f->glDeleteFramebuffers(1, &fbo);
        }
        QObject::disconnect(connection);
        provider->removeReq(key);
        return pixels;
    }

    TNodeRootWithAdjust* root = nullptr;
};

// The mask value (red, 0..255) at a normalised point of a published target.
int maskAt(const cv::Mat& target, double x, double y)
{
    return target.at<cv::Vec4b>(int(y * target.rows), int(x * target.cols))[0];
}

} // namespace

TEST_F(NodeServerTest, CreatedAndDeletedNodesSignalTheirCountAfterTheHandler)
{
    QSignalSpy counted(root, &TNode::childCountChanged);
    TNode* node = m_server->createChild("TTestFlat", nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(root->childCount(), 1) << "in the tree at once";
    EXPECT_EQ(counted.count(), 0) << "signalled after the calling handler returns";
    settle(50);
    EXPECT_EQ(counted.count(), 1);

    TNode* child = m_server->createChild("TTestFlat", node);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), node);
    m_server->deleteNode(node);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(counted.count(), 1);
    settle(50);
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(m_server->createChild("TNoSuchClass", nullptr), nullptr);
}

TEST_F(NodeServerTest, DeletedNodesAreDestroyedWithTheirSubtree)
{
    TNode* group = m_server->createChild("TTestFlat", nullptr);
    QPointer<TNode> node(group);
    QPointer<TNode> child(m_server->createChild("TTestFlat", group));
    m_server->deleteNode(group);
    settle(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // as the event loop does
    EXPECT_TRUE(node.isNull());
    EXPECT_TRUE(child.isNull());

    const int uid = root->attachPreset(addFlat(0.3f)->preset());
    QPointer<TNode> attached(root->childNodes().last());
    ASSERT_EQ(int(attached->uid()), uid);
    root->removePreset(uid);
    settle(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(attached.isNull()) << "a removed preview goes as well";

    m_server->deleteNode(root);
    EXPECT_EQ(root->childCount(), 1) << "the root stays";
}

TEST_F(NodeServerTest, MoveOnAChildReordersItsContainer)
{
    TNode* group = m_server->createChild("TTestFlat", nullptr);
    QList<TNode*> elements;
    for (int i = 0; i < 3; ++i)
        elements << m_server->createChild("TTestFlat", group);
    settle(50);
    QSignalSpy counted(group, &TNode::childCountChanged);
    elements[2]->move(0, 2); // on any child, as the lists call it
    EXPECT_EQ(group->childNodes(), (QList<TNode*>{elements[1], elements[2], elements[0]}));
    settle(50);
    EXPECT_EQ(counted.count(), 1) << "what is bound to the children reads them again";
    elements[0]->move(2, 0);
    EXPECT_EQ(group->childNodes(), elements);
    elements[0]->move(0, 3);
    elements[0]->move(-1, 1);
    EXPECT_EQ(group->childNodes(), elements) << "out of range moves nothing";
    root->move(0, 0);
    EXPECT_EQ(root->childNodes(), QList<TNode*>{group});
}

TEST_F(NodeServerTest, AttachPresetRefusesWhatIsNoEffect)
{
    const QVariantMap flat = addFlat(0.4f)->preset();
    const int before = root->childCount();
    const QList<QVariantMap> refused{
        {},
        {{"className", "TNoSuchClass"}},
        {{"className", "TNodeRoot"}, {"_children_", QVariantList{flat}}},
        {{"className", "TImpImageList"}},
    };
    for (const QVariantMap& preset : refused) {
        EXPECT_EQ(root->attachPreset(preset), -1) << preset.value("className").toString().toStdString();
        EXPECT_EQ(root->childCount(), before);
    }
    QVariantMap withUnknown = flat;
    withUnknown.insert("_children_", QVariantList{QVariantMap{{"className", "TNoSuchClass"}}, flat});
    const int uid = root->attachPreset(withUnknown);
    ASSERT_GT(uid, 0);
    EXPECT_EQ(root->childNodes().last()->childCount(), 1) << "the unknown class deeper down is skipped";
}

TEST_F(NodeServerTest, OneWriteRendersOnceWithOnlyTheWrittenKeyChanged)
{
    TTestFlatNode* node = nullptr;
    ASSERT_TRUE(rendered([&] { node = addFlat(0.6f); }));
    QList<QStringList> log = takeLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].size(), node->params().size()) << "the first request reports every key";
    EXPECT_NEAR(level(root->output()), 0.6, 3e-3);

    ASSERT_TRUE(rendered([&] { node->setLevel(0.3); }));
    settle(100);
    log = takeLog();
    ASSERT_EQ(log.size(), 1) << "one write renders once";
    EXPECT_EQ(log[0], QStringList{"level"});
    EXPECT_NEAR(level(root->output()), 0.3, 3e-3);

    ASSERT_TRUE(rendered([&] { root->setBrightness(0.2); }));
    EXPECT_NEAR(level(root->output()), 0.5, 3e-3) << "the root's brightness applies without a further call";
    EXPECT_EQ(takeLog(), QList<QStringList>{QStringList()}) << "the node's own values did not change";
}

TEST_F(NodeServerTest, ChildrenDrawIntoTheParentsImage)
{
    TTestFlatNode* parent = nullptr;
    ASSERT_TRUE(rendered([&] {
        parent = addFlat(0.8f);
        addFlat(0.2f, 0.5f, parent);
    }));
    EXPECT_NEAR(level(root->output()), 0.5, 3e-3) << "the child composited onto the parent's fill";
    EXPECT_EQ(root->output().size(), QSize(40, 30));

    ASSERT_TRUE(rendered([&] { parent->setActive(false); }));
    EXPECT_NEAR(level(root->output()), 0.1, 3e-3) << "an inactive node leaves the source";
    ASSERT_TRUE(rendered([&] {
        parent->setActive(true);
        parent->setOpacity(0.004f);
    }));
    EXPECT_NEAR(level(root->output()), 0.1, 3e-3) << "opacity below 0.005 composites nothing";
}

TEST_F(NodeServerTest, TheModelShowsTheTreeBelowTheRoot)
{
    TNodeModel* model = m_server->tnodeModel();
    EXPECT_EQ(model->rootNode(), root);
    EXPECT_EQ(model->roleNames().value(model->tnodeRole()), QByteArray("TNodeRole"));
    const QModelIndex first = model->createChild("TTestFlat");
    const QModelIndex second = model->createChild("TTestFlat", QVariant());
    const QModelIndex inner = model->createChild("TTestFlat", QVariant::fromValue(first));
    ASSERT_TRUE(model->isValidIndex(first));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->rowCount(first), 1);
    EXPECT_EQ(second.row(), 1);
    EXPECT_EQ(model->parent(inner), first);
    EXPECT_EQ(model->data(inner, model->tnodeRole()).value<TNode*>(), root->childNodes()[0]->childNodes()[0]);
    EXPECT_EQ(model->getItem(QModelIndex()), root);
    EXPECT_FALSE(model->isValidIndex(QModelIndex()));

    model->deleteNode(QModelIndex());
    EXPECT_EQ(model->rowCount(), 2) << "an invalid index deletes nothing";
    TNode* innerNode = root->childNodes()[0]->childNodes()[0];
    EXPECT_EQ(model->indexOf(innerNode), inner);
    model->deleteNode(model->index(0, 0));
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_FALSE(model->indexOf(innerNode).isValid()) << "a node taken out of the tree has no row";
    model->clear();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(NodeServerTest, PresetsAttachRemoveUndoAndRedo)
{
    TTestFlatNode* node = addFlat(0.4f);
    m_server->setUndoPoint();
    EXPECT_FALSE(m_server->canUndo());
    node->setLevel(0.9);
    node->setUndoPoint(); // any node records for the tree's host
    EXPECT_TRUE(m_server->canUndo());
    EXPECT_TRUE(m_server->property("canPrev").toBool());

    QSignalSpy levelSpy(node, &TTestFlatNode::levelChanged);
    m_server->undo();
    ASSERT_EQ(root->childNodes().value(0), node) << "the same node, written in place";
    EXPECT_FLOAT_EQ(float(node->level()), 0.4f);
    EXPECT_EQ(levelSpy.count(), 1) << "what is bound to the value follows the undo";
    EXPECT_TRUE(m_server->canRedo());
    m_server->next();
    EXPECT_FLOAT_EQ(float(node->level()), 0.9f);
    m_server->prev();
    EXPECT_FLOAT_EQ(float(node->level()), 0.4f);

    QVariantMap preset = node->preset();
    preset.insert("level", 0.25);
    const int uid = root->attachPreset(preset);
    ASSERT_NE(uid, 0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_FLOAT_EQ(float(qobject_cast<TTestFlatNode*>(root->childNodes()[1])->level()), 0.25f);
    m_server->setUndoPoint();
    root->removePreset(uid);
    EXPECT_EQ(root->childCount(), 1);
    m_server->setUndoPoint();
    m_server->undo();
    EXPECT_EQ(root->childCount(), 2) << "undo of a removal rebuilds the tree";
    m_server->redo();
    EXPECT_EQ(root->childCount(), 1);

    root->setBlendMode(TNode::Multiply);
    m_server->setUndoPoint();
    root->setBlendMode(TNode::Screen);
    m_server->setUndoPoint();
    QSignalSpy blendSpy(root, &TNode::blendModeChanged);
    m_server->undo();
    ASSERT_EQ(blendSpy.count(), 1);
    EXPECT_EQ(blendSpy.first().value(0).toInt(), int(TNode::Multiply)) << "the notification carries the value";
    QSignalSpy selTypeSpy(root, &TNode::selTypeChanged);
    QVariantMap spot = root->preset();
    spot.insert("selType", int(TNode::SPOT));
    root->setPreset(spot);
    EXPECT_EQ(selTypeSpy.count(), 1) << "a preset notifies as well";
    EXPECT_EQ(blendSpy.count(), 1) << "only what changed";
}

TEST_F(NodeServerTest, TreeChangesThroughTheModelAreUndoSteps)
{
    TNodeModel* model = m_server->tnodeModel();
    ASSERT_TRUE(opened(QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png")));
    EXPECT_FALSE(m_server->canUndo()) << "a new source starts a new history";
    EXPECT_EQ(root->imageUrl(), QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png"));

    const QModelIndex group = model->createChild("TTestFlat");
    model->createChild("TTestFlat", QVariant::fromValue(group));
    EXPECT_TRUE(m_server->canUndo());
    auto* inner = qobject_cast<TTestFlatNode*>(root->childNodes()[0]->childNodes()[0]);
    inner->setLevel(0.8);
    inner->setUndoPoint();
    m_server->undo();
    EXPECT_FLOAT_EQ(float(inner->level()), 0.5f);
    m_server->undo();
    EXPECT_EQ(root->childNodes()[0]->childCount(), 0) << "the added child is undone";
    m_server->undo();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_FALSE(m_server->canUndo());
    m_server->redo();
    m_server->redo();
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->childNodes()[0]->childCount(), 1) << "redo rebuilds the tree";

    inner = qobject_cast<TTestFlatNode*>(root->childNodes()[0]->childNodes()[0]);
    inner->setLevel(0.3); // no undo point of its own: the next step records it first
    model->clear();
    EXPECT_EQ(root->childCount(), 0);
    m_server->undo();
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_FLOAT_EQ(float(qobject_cast<TTestFlatNode*>(root->childNodes()[0]->childNodes()[0])->level()), 0.3f);
    model->deleteNode(model->index(0, 0));
    m_server->undo();
    EXPECT_EQ(root->childCount(), 1) << "a deletion is undone";
    EXPECT_EQ(root->imageUrl(), QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png")) << "undo keeps the source";
}

TEST_F(NodeServerTest, PresetsThatAreNoneOrForeignChangeNothingTheyCannot)
{
    const QUrl source = QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png");
    ASSERT_TRUE(opened(source));
    addFlat(0.4f);
    const QVariantMap before = root->preset();
    const TSMat input = root->input();

    // What malformed JSON, an empty text or a bare map parse to.
    for (const QVariantMap& none : {QVariantMap(), TJson::stringToQMap("{not json"), QVariantMap{{"level", 0.9}}}) {
        EXPECT_EQ(root->computePreset(none, true), before);
        root->setPreset(none);
        EXPECT_EQ(root->preset(), before);
    }

    QVariantMap flat = root->childNodes()[0]->preset();
    flat.insert("level", 0.2);
    QVariantMap stored = before;
    stored.insert("imageUrl", QUrl::fromLocalFile(ZV_TESTDATA_DIR "/rocket.jpg"));
    stored.insert("brightness", 0.1);
    stored.insert("_children_", QVariantList{flat, QVariantMap{{"className", "TNoSuchClass"}}, flat});
    const QVariantMap computed = root->computePreset(stored, false);
    EXPECT_EQ(root->preset(), before) << "computing alone changes nothing";
    EXPECT_EQ(computed.value("_children_").toList().size(), 2) << "the unknown class is skipped";
    EXPECT_EQ(computed.value("imageUrl").toUrl(), source);

    root->computePreset(stored, true);
    ASSERT_EQ(root->childCount(), 2) << "applied, the unknown class skipped";
    EXPECT_FLOAT_EQ(float(qobject_cast<TTestFlatNode*>(root->childNodes()[1])->level()), 0.2f);
    EXPECT_FLOAT_EQ(float(root->brightness()), 0.1f);
    EXPECT_EQ(root->imageUrl(), source) << "a stored preset never changes the source";
    EXPECT_EQ(root->input(), input);
    root->setPreset(stored);
    EXPECT_EQ(root->imageUrl(), source);
}

// A stroke of the default brush into the root's "brushMask": the published
// target holds it along the stroke and nothing elsewhere, the tree's own
// image is untouched, and the target follows the host's undo and redo.
TEST_F(NodeServerTest, DrawCmdPaintsANodeTargetPublishedAndKeptWithTheUndo)
{
    root->setInput(TSMat(cv::Mat(400, 600, CV_16UC3, cv::Scalar::all(0.1 * 65535)), 10));
    m_server->setUndoPoint();
    zvtest::LogRecorder::install();
    root->drawCmd("brushMask", QPointF(0.5, 0.5), true, false, TNode::kDefaultBrush);
    root->drawCmd("brushMask", QPointF(0.55, 0.55), false, false, TNode::kDefaultBrush);
    root->drawCmd("brushMask", QPointF(0.7, 0.7), false, true, TNode::kDefaultBrush);
    m_server->setUndoPoint();
    const cv::Mat stroke = published(root, "brushMask");
    ASSERT_EQ(stroke.size(), cv::Size(600, 400)) << "the canvas' full size";
    for (double t : {0.5, 0.55, 0.6, 0.65, 0.7})
        EXPECT_GE(maskAt(stroke, t, t), 250) << "on the stroke at " << t;
    // The default brush reaches 0.3 x a quarter of the shorter side: 30 px.
    const QList<QPointF> away = {{0.2, 0.2}, {0.9, 0.9}, {0.5, 0.62}, {0.7, 0.55}, {0.44, 0.5}, {0.1, 0.9}};
    for (const QPointF& p : away)
        EXPECT_EQ(maskAt(stroke, p.x(), p.y()), 0) << "off the stroke at " << p.x() << "," << p.y();
    EXPECT_EQ(zvtest::LogRecorder::count("drawCmd") + zvtest::LogRecorder::count("BrushCanvas"), 0);
    zvtest::LogRecorder::uninstall();

    const cv::Mat tree = published(root, "");
    ASSERT_FALSE(tree.empty());
    EXPECT_NEAR(cv::mean(tree)[0], cv::mean(tree(cv::Rect(0, 0, 50, 50)))[0], 1.0) << "the tree's image has no stroke";

    m_server->undo();
    const cv::Mat undone = published(root, "brushMask");
    ASSERT_EQ(undone.size(), cv::Size(600, 400));
    cv::Mat red;
    cv::extractChannel(undone, red, 0);
    EXPECT_EQ(cv::countNonZero(red), 0) << "undo takes the stroke back";
    m_server->redo();
    const cv::Mat redone = published(root, "brushMask");
    ASSERT_EQ(redone.size(), stroke.size());
    EXPECT_EQ(cv::norm(redone, stroke, cv::NORM_INF), 0.0) << "redo brings it back exactly";
}

// Nothing is drawn without the default brush or without an image to draw on.
TEST_F(NodeServerTest, DrawCmdNeedsTheDefaultBrushAndAnImage)
{
    root->setInput(TSMat(cv::Mat(40, 60, CV_16UC3, cv::Scalar::all(0)), 11));
    root->drawCmd("brushMask", QPointF(0.5, 0.5), true, true, TNode::kDefaultBrush);
    zvtest::LogRecorder::install();
    root->drawCmd("brushMask", QPointF(0.1, 0.1), true, true, 2);
    TTestFlatNode loose;
    loose.drawCmd("brushMask", QPointF(0.5, 0.5), true, true, TNode::kDefaultBrush);
    EXPECT_EQ(zvtest::LogRecorder::count("TNode::drawCmd() - no brush 2"), 1);
    EXPECT_EQ(zvtest::LogRecorder::count("TNode::drawCmd() - no image to draw on"), 1);
    zvtest::LogRecorder::uninstall();
    const cv::Mat target = published(root, "brushMask");
    ASSERT_EQ(target.size(), cv::Size(60, 40));
    EXPECT_GE(maskAt(target, 0.5, 0.5), 250);
    EXPECT_EQ(maskAt(target, 0.1, 0.1), 0) << "the unknown brush drew nothing";
}

TEST_F(NodeServerTest, TheThumbnailNodeRendersAPresetOverTheSource)
{
    ASSERT_TRUE(opened(QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png")));
    TNodeThumbnails* thumbnails = m_server->thumbnails();
    EXPECT_EQ(thumbnails->canvasSize(), QSize(600, 400)) << "it shares the source opened";
    EXPECT_EQ(thumbnails->procMode(), TImproc::THUMBNAIL);

    addFlat(0.6f);
    QVariantMap preset = root->preset();
    preset.insert("brightness", 0.1);
    TFboViewProvider* provider = TImpServerThread::m_fboViewProvider_p;
    ASSERT_NE(provider, nullptr);
    const uint key = TFboViewProvider::key("a-guid", int(thumbnails->uid()), "_output_");
    provider->insertReq(key, QSize());
    struct Seen
    {
        QMutex mutex;
        QList<QSize> sizes;
    };
    const auto seen = std::make_shared<Seen>();
    const QMetaObject::Connection connection = QObject::connect(
        provider, &TFboViewProvider::textureReady, provider,
        [seen, key](uint k, int, QSize size, float) {
            QMutexLocker lock(&seen->mutex);
            if (k == key)
                seen->sizes.append(size);
        },
        Qt::DirectConnection);

    thumbnails->computePreset(preset, true);
    EXPECT_EQ(thumbnails->childCount(), 1);
    EXPECT_FLOAT_EQ(float(thumbnails->brightness()), 0.1f) << "the root's values too";
    thumbnails->blockAndUpdateFbo("a-guid", "_output_");
    thumbnails->removeAllChildren();
    EXPECT_EQ(thumbnails->childCount(), 0);
    EXPECT_EQ(root->childCount(), 1) << "the hosted tree is left as it was";
    EXPECT_TRUE(waitFor([&] {
        QMutexLocker lock(&seen->mutex);
        return !seen->sizes.isEmpty();
    }));
    {
        QMutexLocker lock(&seen->mutex);
        EXPECT_EQ(seen->sizes.value(0).width(), TNode::kThumbnailLongSide) << "published at thumbnail size";
    }
    provider->removeReq(key);
    QObject::disconnect(connection);
}

TEST_F(NodeServerTest, ApplySaveThumbnailsAndPublishing)
{
    addFlat(0.7f);
    QSignalSpy outputs(root, &TNode::outputChanged);
    root->setProcMode(TImproc::LOWREZ);
    m_server->apply();
    ASSERT_TRUE(waitFor([&] { return outputs.count() > 0; }));
    EXPECT_EQ(root->output().size(), QSize(40, 30)) << "apply renders at full resolution";
    EXPECT_EQ(root->procMode(), TImproc::LOWREZ);

    QTemporaryDir dir;
    const QString saved = dir.filePath("out.png");
    const QVariantMap png{{"IMAGE_FORMAT", "PNG"}};
    EXPECT_TRUE(save(root, saved, png).written);
    const cv::Mat back = cv::imread(saved.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(back.size(), cv::Size(40, 30));
    EXPECT_NEAR(cv::mean(back)[0] / (back.depth() == CV_16U ? 65535.0 : 255.0), 0.7, 0.01);

    // A change since the last full render is in the file, at full size, with the preview left low.
    qobject_cast<TTestFlatNode*>(root->childNodes()[0])->setLevel(0.3);
    const Saved second = save(root, saved, png);
    EXPECT_TRUE(second.written);
    EXPECT_EQ(second.failure, QString());
    const cv::Mat again = cv::imread(saved.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(again.size(), cv::Size(40, 30));
    EXPECT_NEAR(cv::mean(again)[0] / (again.depth() == CV_16U ? 65535.0 : 255.0), 0.3, 0.01);
    EXPECT_EQ(root->procMode(), TImproc::LOWREZ);
    // A refused file says why.
    const struct
    {
        const char* name;
        QVariantMap options;
        const char* failure;
    } refused[] = {{"out.bmp", {}, "The file name does not end in .jpg, .tif or .png."},
                   {"noextension", {}, "The file name does not end in .jpg, .tif or .png."},
                   {"no such folder/out.png", {{"IMAGE_FORMAT", "PNG"}}, "The folder does not exist."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const Saved refusal = save(root, dir.filePath(r.name), r.options);
        EXPECT_TRUE(refusal.ended);
        EXPECT_FALSE(refusal.written);
        EXPECT_EQ(refusal.failure, QString(r.failure));
    }
    qobject_cast<TTestFlatNode*>(root->childNodes()[0])->setLevel(0.7);

    const QString thumbnail = dir.filePath("thumb.png");
    QVariantMap preset = root->childNodes()[0]->preset();
    preset.insert("level", 0.2);
    EXPECT_TRUE(m_server->thumbnails()->generatePresetThumbnail(thumbnail, QSize(20, 20), preset));
    const cv::Mat thumb = cv::imread(thumbnail.toStdString());
    ASSERT_EQ(thumb.size(), cv::Size(20, 20)) << "centre-cropped to the size";
    EXPECT_NEAR(cv::mean(thumb)[0] / 255.0, 0.2, 0.01);
    EXPECT_EQ(root->childCount(), 1) << "the hosted tree is left as it was";

    TFboViewProvider* provider = TImpServerThread::m_fboViewProvider_p;
    ASSERT_NE(provider, nullptr);
    TNode* node = root->childNodes()[0];
    const uint key = TFboViewProvider::key("preview", int(node->uid()), "_output_");
    provider->insertReq(key, QSize());
    // The provider announces on the server thread; the test reads on its own.
    struct Seen
    {
        QMutex mutex;
        QList<uint> keys;
    };
    const auto seen = std::make_shared<Seen>();
    const QMetaObject::Connection connection = QObject::connect(
        provider, &TFboViewProvider::textureReady, provider,
        [seen](uint k, int, QSize, float) {
            QMutexLocker lock(&seen->mutex);
            seen->keys.append(k);
        },
        Qt::DirectConnection);
    node->updateFbo("preview", "_output_");
    EXPECT_TRUE(waitFor([&] {
        QMutexLocker lock(&seen->mutex);
        return seen->keys.contains(key);
    }));
    provider->removeReq(key);

    // A plain re-render refreshes a view of the tree's result.
    const uint preview = TFboViewProvider::key("", int(root->uid()), "_output_");
    provider->insertReq(preview, QSize());
    root->blockAndUpdateFbo();
    EXPECT_TRUE(waitFor([&] {
        QMutexLocker lock(&seen->mutex);
        return seen->keys.contains(preview);
    }));
    provider->removeReq(preview);
    QObject::disconnect(connection);
}

namespace {

// Saves of the tree's render of the camera photo, each checked for its record.
void expectSavesKeepTheRecord(TNode* root, const QTemporaryDir& dir, const cv::Mat& upright)
{
    const struct
    {
        const char* name;
        const char* space;
        const char* profile;
    } saves[] = {{"nodes.jpg", "Default", zvtest::kCameraProfile},
                 {"nodes.tif", "Default", zvtest::kCameraProfile},
                 {"nodes.png", "Adobe RGB(1998)", "Adobe RGB(1998)"}};
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        const QString saved = dir.filePath(s.name);
        const Saved done = save(root, saved, QVariantMap{{"COLOR_SPACE", s.space}});
        EXPECT_TRUE(done.written) << done.failure.toStdString();
        zvtest::expectCameraRecord(saved.toStdString(), upright, s.profile);
    }
}

} // namespace

// The editors' Save Image writes the opened photo's record with the tree's
// render: the camera's metadata and, for "Default", the photo's own profile;
// the render is upright, as the photo is seen. The photo opened as the
// server's source, or by the image import and handed over as pixels.
TEST_F(NodeServerTest, SaveKeepsTheOpenedPhotosMetadataAndProfile)
{
    QTemporaryDir dir;
    const cv::Mat upright = zvtest::rgbPhoto("chelsea.png");
    const QString camera = dir.filePath("camera.jpg");
    ASSERT_TRUE(zvtest::writeCameraPhoto(camera.toStdString(), upright));
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over" : "source");
        if (handedOver) {
            cv::Mat image;
            ColorManagementSystem cms;
            ASSERT_TRUE(ImageIOManager::loadFile(camera.toStdString(), image, Workspace::m_fileInfo, cms));
            root->setSourceFile(Zanther::FileInfo());
            m_server->takeSource(TSMat(image, 11));
        } else {
            ASSERT_TRUE(opened(QUrl::fromLocalFile(camera)));
        }
        ASSERT_EQ(root->canvasSize(), QSize(upright.cols, upright.rows));
        expectSavesKeepTheRecord(root, dir, upright);
    }
    Workspace::m_fileInfo = Zanther::FileInfo();
}

// Renders held on the server past any wait: a save returns at once and
// writes its own full-size render of the tree as it was when asked, not the
// preview nor a later change; a render that fails leaves no file and says
// why; a save dropped from the queue unrun ends told, once.
TEST_F(NodeServerTest, SaveWritesItsOwnFullRenderHoweverLongItIsHeld)
{
    auto* node = qobject_cast<TTestFlatNode*>(m_server->createChild("TTestHeld", nullptr));
    ASSERT_NE(node, nullptr);
    root->setLowrezScale(0.5);
    root->setProcMode(TImproc::LOWREZ);
    ASSERT_TRUE(rendered([&] { node->setLevel(0.7); }));
    QTemporaryDir dir;
    const QString saved = dir.filePath("held.png");
    const QVariantMap png{{"IMAGE_FORMAT", "PNG"}};

    node->setLevel(0.3); // its render is scheduled, not run
    g_gate.close();
    QSignalSpy ended(root, &TNode::saveEnded);
    const int token = root->saveOutputToFile(QUrl::fromLocalFile(saved), png);
    EXPECT_GT(token, 0);
    EXPECT_EQ(ended.count(), 0) << "the call does not wait for the save";
    EXPECT_FALSE(QFileInfo::exists(saved)) << "held at the gate until the GUI thread turns";
    node->setLevel(0.9); // after the save was asked
    ASSERT_TRUE(waitFor([&] { return ended.count() > 0; }));
    EXPECT_EQ(ended.at(0).at(0).toInt(), token) << "the end carries the save's token";
    EXPECT_TRUE(ended.at(0).at(1).toBool()) << ended.at(0).at(2).toString().toStdString();
    EXPECT_TRUE(g_gate.held().contains(QSize(40, 30))) << "the full-size render was held on the server";
    g_gate.open();
    const cv::Mat back = cv::imread(saved.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(back.size(), cv::Size(40, 30));
    EXPECT_NEAR(cv::mean(back)[0] / (back.depth() == CV_16U ? 65535.0 : 255.0), 0.3, 0.01);
    EXPECT_EQ(root->output().size(), QSize(40, 30));
    EXPECT_EQ(root->procMode(), TImproc::LOWREZ);
    settle(200);
    EXPECT_EQ(ended.count(), 1);

    node->setParamValue("fail", true);
    const QString failed = dir.filePath("failed.png");
    const Saved refused = save(root, failed, png);
    EXPECT_TRUE(refused.ended);
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.failure, QString("The image could not be rendered at full size."));
    EXPECT_FALSE(QFileInfo::exists(failed));
    node->setParamValue("fail", false);
    EXPECT_TRUE(save(root, failed, png).written) << "the next render saves again";

    // A render held on the server; the save queued behind it is dropped unrun
    // (with any render still queued beside it).
    ASSERT_TRUE(waitFor([&] { return m_server->numOfReqsInQeueue() == 0; }));
    ended.clear();
    const QString dropped = dir.filePath("dropped.png");
    g_gate.close();
    root->updateFbo("held", "_output_");
    for (int i = 0; i < 2000 && g_gate.held().isEmpty(); ++i)
        QThread::msleep(5); // no GUI event may turn meanwhile, or the gate lets go
    ASSERT_FALSE(g_gate.held().isEmpty());
    root->saveOutputToFile(QUrl::fromLocalFile(dropped), png);
    EXPECT_GE(TImpRequestQueue::instance().clear(root->uid()), 1);
    g_gate.open();
    ASSERT_TRUE(waitFor([&] { return ended.count() > 0; }));
    settle(200);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_FALSE(ended.at(0).at(1).toBool());
    EXPECT_EQ(ended.at(0).at(2).toString(), QString("The image could not be rendered at full size."));
    EXPECT_FALSE(QFileInfo::exists(dropped));
}

// A preset's picture of a cut-out shows as its views do, over the grey
// checkerboard where the photo is transparent; where it is opaque, the
// rendered colour.
TEST_F(NodeServerTest, ACutOutsPresetPictureShowsTheCheckerboardWhereItIsTransparent)
{
    cv::Mat cutOut(32, 64, CV_16UC4, cv::Scalar(0.1 * 65535, 0.1 * 65535, 0.1 * 65535, 65535));
    cutOut(cv::Rect(0, 0, 32, 32)).setTo(cv::Scalar::all(0)); // the left half transparent black
    root->setInput(TSMat(cutOut, 11));
    TTestFlatNode* node = nullptr;
    ASSERT_TRUE(rendered([&] { node = addFlat(0.2f); }));
    QTemporaryDir dir;
    const QString thumbnail = dir.filePath("thumb.png");
    ASSERT_TRUE(m_server->thumbnails()->generatePresetThumbnail(thumbnail, QSize(32, 16), node->preset()));
    const cv::Mat thumb = cv::imread(thumbnail.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(thumb.size(), cv::Size(32, 16));
    ASSERT_EQ(thumb.channels(), 3) << "the picture is opaque";
    const auto grey = [&](int x, int y) { return thumb.at<cv::Vec3b>(y, x)[1] / 255.0; };
    EXPECT_NEAR(grey(0, 0), 0.8, 0.01) << "a light square at the corner";
    EXPECT_NEAR(grey(8, 0), 0.6, 0.01) << "a dark one beside it";
    EXPECT_NEAR(grey(8, 8), 0.8, 0.01);
    EXPECT_NEAR(grey(31, 15), 0.2, 0.01) << "the opaque half keeps the rendered colour";
}

// A cut-out reaches the nodes with its colour weighted by its alpha: the
// edge is the same whatever is stored under its transparent pixels, and a
// new source of the same size is weighted anew.
TEST_F(NodeServerTest, TheNodesSeeACutOutsColourWeightedByItsAlpha)
{
    const auto renderedOutput = [&](const cv::Mat& rgba8) {
        cv::Mat rgba16;
        rgba8.convertTo(rgba16, CV_16U, 257.0);
        root->setInput(TSMat(rgba16, TUid().uid()));
        EXPECT_TRUE(rendered([&] { root->updateFbo(); }));
        return root->output().mat().clone();
    };
    const cv::Mat overBlack = cutouttest::softCutOut(64, 6, 0);
    const cv::Mat first = renderedOutput(overBlack);
    ASSERT_EQ(first.type(), CV_16UC4);
    EXPECT_LE(cutouttest::visibleDifference(first, renderedOutput(cutouttest::softCutOut(64, 6, 128)), overBlack),
              0.02);
    EXPECT_NEAR(first.at<cv::Vec4w>(32, 10)[0] / 257.0, cutouttest::kSubject, 3) << "the edge keeps its grey";

    cv::Mat darker = overBlack.clone();
    darker.forEach<cv::Vec4b>([](cv::Vec4b& p, const int*) {
        if (p[3] > 0)
            p = cv::Vec4b(100, 100, 100, p[3]);
    });
    EXPECT_NEAR(renderedOutput(darker).at<cv::Vec4w>(32, 10)[0] / 257.0, 100, 3);
}

// A save that leaves out a node on trial (a hovered preview, here inside a
// group) writes the tree without it, while the preview goes on showing it,
// with a value written to it before the save.
TEST_F(NodeServerTest, ASaveLeavesTheNodeOnTrialOut)
{
    TTestFlatNode* trial = nullptr;
    ASSERT_TRUE(rendered([&] {
        addFlat(0.3f);
        trial = addFlat(0.8f, 1.f, addFlat(0.5f));
    }));
    ASSERT_NEAR(level(root->output()), 0.8, 3e-3) << "the preview shows the node on trial";
    QTemporaryDir dir;
    const QVariantMap png{{"IMAGE_FORMAT", "PNG"}};
    const auto savedLevel = [&](const QString& name, TNode* leftOut) {
        const QString file = dir.filePath(name);
        QSignalSpy ended(root, &TNode::saveEnded);
        root->saveOutputToFile(QUrl::fromLocalFile(file), png, leftOut);
        if (!waitFor([&] { return ended.count() > 0; }) || !ended.at(0).at(1).toBool())
            return -1.0;
        const cv::Mat back = cv::imread(file.toStdString(), cv::IMREAD_UNCHANGED);
        return back.empty() ? -1.0 : cv::mean(back)[0] / 65535.0;
    };

    trial->setLevel(0.6); // pending when the save is asked
    EXPECT_NEAR(savedLevel("without.png", trial), 0.5, 0.01) << "the group as it is without its trial";
    ASSERT_TRUE(rendered([&] { root->updateFbo(); }));
    EXPECT_NEAR(level(root->output()), 0.6, 3e-3) << "the trial's value reaches the next preview";
    EXPECT_NEAR(savedLevel("with.png", nullptr), 0.6, 0.01) << "a save without a trial writes the whole tree";
}

// Renders asked while the server is busy (a long save): of the plain
// refreshes queued meanwhile, each asked from an event of its own, only the
// newest runs, showing the tree as it is then; a save and a tagged publish
// asked between them still run, the save with the tree as it was asked.
TEST_F(NodeServerTest, OnlyTheNewestQueuedRefreshRunsBesideSavesAndPublishes)
{
    TNode* node = m_server->createChild("TTestFlat", nullptr);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(waitFor([&] { return m_server->numOfReqsInQeueue() == 0; }));
    takeLog();
    QTemporaryDir dir;
    const QString saved = dir.filePath("between.png");
    QSignalSpy ended(root, &TNode::saveEnded);

    // The server held by a request of its own until the renders are asked.
    struct Hold
    {
        std::atomic<bool> busy{false};
        QSemaphore released;
    };
    const auto hold = std::make_shared<Hold>();
    const auto letGo = qScopeGuard([hold] { hold->released.release(); }); // also when a check fails
    TImpRequestQueue::instance().enqueue({0, TImpRequest::Control, "busy", [hold] {
        hold->busy = true;
        hold->released.acquire();
    }});
    ASSERT_TRUE(waitFor([&] { return hold->busy.load(); }));
    // Each refresh queued from an event of its own, as a person's hovers are.
    const auto refresh = [&](float v) {
        node->setParamValue("level", v);
        root->updateFbo();
        QCoreApplication::sendPostedEvents();
    };
    refresh(0.3f);
    refresh(0.4f);
    root->saveOutputToFile(QUrl::fromLocalFile(saved), {{"IMAGE_FORMAT", "PNG"}});
    root->updateFbo("tagged", "_output_");
    refresh(0.5f);
    refresh(0.6f);
    hold->released.release();
    ASSERT_TRUE(waitFor([&] { return ended.count() > 0 && m_server->numOfReqsInQeueue() == 0; }));
    EXPECT_EQ(takeLog().size(), 3) << "the save, the publish and the newest refresh";
    EXPECT_NEAR(level(root->output()), 0.6, 3e-3);
    ASSERT_TRUE(ended.at(0).at(1).toBool()) << ended.at(0).at(2).toString().toStdString();
    const cv::Mat back = cv::imread(saved.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_FALSE(back.empty());
    EXPECT_NEAR(cv::mean(back)[0] / (back.depth() == CV_16U ? 65535.0 : 255.0), 0.4, 0.01);
}

// A node destroyed while its saves are held on the server ends each of them
// as it goes, by its token; the renders left behind write nothing, so
// "abandoned" is true, and tell nothing more.
TEST_F(NodeServerTest, ANodeGoneBeforeItsSavesEndedEndsThemAbandoned)
{
    TNode* effect = m_server->createChild("TTestHeld", nullptr);
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(waitFor([&] { return m_server->numOfReqsInQeueue() == 0; }));
    QTemporaryDir dir;
    const QVariantMap png{{"IMAGE_FORMAT", "PNG"}};
    QList<int> ended;
    QStringList failures;
    QObject::connect(effect, &TNode::saveEnded, [&](int token, bool isSuccess, const QString& failure) {
        ended.append(isSuccess ? -token : token);
        failures.append(failure);
    });
    g_gate.close();
    const int first = effect->saveOutputToFile(QUrl::fromLocalFile(dir.filePath("a.png")), png);
    const int second = effect->saveOutputToFile(QUrl::fromLocalFile(dir.filePath("b.png")), png);
    EXPECT_NE(first, second);
    delete effect;
    EXPECT_EQ(ended, (QList<int>{first, second})) << "both end, failed, in the order asked";
    EXPECT_EQ(failures.value(0), QString::fromLatin1(TNode::kSaveAbandoned));
    g_gate.open();
    ASSERT_TRUE(waitFor([&] { return m_server->numOfReqsInQeueue() == 0; }));
    // The server works in order: once a later node's save has ended, the
    // renders left behind have run.
    std::unique_ptr<TNode> later(m_server->createChild("TTestHeld", nullptr));
    ASSERT_NE(later, nullptr);
    bool laterEnded = false;
    QObject::connect(later.get(), &TNode::saveEnded, [&] { laterEnded = true; });
    later->saveOutputToFile(QUrl::fromLocalFile(dir.filePath("later.png")), png);
    ASSERT_TRUE(waitFor([&] { return laterEnded; }));
    EXPECT_EQ(ended.size(), 2) << "a save ends once";
    EXPECT_EQ(failures.value(1), QString::fromLatin1(TNode::kSaveAbandoned));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"later.png"})
        << "nothing written for the node gone";
}

// A blocking render that outlasts its wait is dropped when it ends late:
// the top node keeps the output it had.
TEST_F(NodeServerTest, ARenderEndingAfterItsWaiterGaveUpIsNotKept)
{
    auto* node = qobject_cast<TTestFlatNode*>(m_server->createChild("TTestHeld", nullptr));
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(rendered([&] { node->setLevel(0.7); }));
    const TSMat before = root->output();

    g_gate.close(); // let go only once the GUI thread turns, after the wait gave up
    QSignalSpy done(root, &TNode::rendered);
    root->blockAndUpdateFbo();
    EXPECT_TRUE(root->output() == before) << "the wait gave up";
    ASSERT_TRUE(waitFor([&] { return m_server->numOfReqsInQeueue() == 0; }));
    EXPECT_FALSE(g_gate.held().isEmpty());
    EXPECT_TRUE(root->output() == before) << "the late render is not kept";
}

TEST_F(NodeServerTest, TheImageListOpensTheSource)
{
    QSignalSpy canvas(root, &TNode::canvasSizeChanged);
    ASSERT_TRUE(opened(QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png")));
    EXPECT_EQ(root->canvasSize(), QSize(600, 400));
    EXPECT_EQ(canvas.count(), 1);
    ASSERT_TRUE(rendered([&] { root->updateFbo(); }));
    EXPECT_EQ(root->output().size(), QSize(600, 400));
}

// One open at a time, the last one asked: an open asked while one reads
// ends it unheard, and a cancel ends the newest one also when it comes after
// the reader answered; the source and the history stay.
TEST_F(NodeServerTest, AnOpenEndsTheOneBeforeAndACancelCountsWheneverItComes)
{
    const QUrl coffee = QUrl::fromLocalFile(ZV_TESTDATA_DIR "/coffee.png");
    const QUrl chelsea = QUrl::fromLocalFile(ZV_TESTDATA_DIR "/chelsea.png");
    QSignalSpy failed(m_server.get(), &TImpServer::openFailed);
    QSignalSpy canvas(root, &TNode::canvasSizeChanged);
    qputenv("ZV_READER_SEAM", "hold");
    const auto seam = qScopeGuard([] { qunsetenv("ZV_READER_SEAM"); });
    m_server->imageList()->setImageUrl(coffee);
    ASSERT_TRUE(opened(chelsea));
    EXPECT_EQ(root->canvasSize(), QSize(451, 300));
    EXPECT_EQ(canvas.count(), 1) << "coffee.png was never the source";
    qunsetenv("ZV_READER_SEAM");

    addFlat(0.5f);
    m_server->setUndoPoint();
    ASSERT_TRUE(m_server->canUndo());
    m_server->imageList()->setImageUrl(coffee);
    // The reader answers while the GUI thread does other work; the cancel comes after.
    QThread::sleep(3);
    m_server->cancelOpen();
    ASSERT_TRUE(waitFor([&] { return m_server->openingFileName().isEmpty(); }));
    EXPECT_EQ(root->canvasSize(), QSize(451, 300));
    EXPECT_EQ(root->imageUrl(), chelsea);
    EXPECT_TRUE(m_server->canUndo()) << "the history stays";
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(NodeServerTest, TheEditorsReachTheTreeFromQml)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("tNodeProcServer", m_server.get());
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml 2.0
QtObject {
    property var made: tNodeProcServer.tnodeModel.createChild("TTestFlat", null)
    property var node: tNodeProcServer.tnodeModel.data(made, tNodeProcServer.tnodeModel.tnodeRole)
    property int count: tNodeProcServer.rootNode.childCount
    property string name: node.className
    Component.onCompleted: {
        tNodeProcServer.rootNode.brightness = 0.25
        node.active = false
        node.opacity = 0.5
        node.selType = 4
        node.translate = Qt.point(0.1, -0.2)
    }
})", QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("name").toString(), "TTestFlat");
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_FLOAT_EQ(float(root->brightness()), 0.25f);
    TNode* node = root->childNodes()[0];
    EXPECT_FALSE(node->active());
    EXPECT_FLOAT_EQ(node->opacity(), 0.5f);
    EXPECT_EQ(node->params().value("selType").value<TNode::SelType>(), TNode::GRADIENT) << "stored as the enum";
    EXPECT_EQ(node->translate(), QPointF(0.1, -0.2));
    EXPECT_TRUE(waitFor([&] { return object->property("count").toInt() == 1; })) << "the count follows, later";
}

TEST_F(NodeServerTest, ARenderDroppedWhenTheServerStopsStillEnds)
{
    TNodeRootWithAdjust tree;
    tree.setInput(TSMat(cv::Mat(8, 8, CV_16UC3, cv::Scalar::all(100)), 3));
    QSignalSpy ended(&tree, &TNode::rendered);
    tree.updateFbo("stopping", "_output_"); // queued at once
    m_server.reset(); // runs it or drops it
    EXPECT_TRUE(waitFor([&] { return ended.count() > 0; }));

    TImpServer next;
    next.componentComplete();
    ASSERT_TRUE(waitFor([&] { return next.isReady(); }));
    EXPECT_TRUE(waitFor([&] { return next.numOfReqsInQeueue() == 0; })) << "nothing counts as waiting";
}

// The render in hand reads the running provider while the GUI thread already
// stops the server (a ThreadSanitizer build tells a race between the two).
TEST_F(NodeServerTest, ARenderInHandWhenTheServerStopsEnds)
{
    TNodeRootWithAdjust tree;
    tree.setInput(TSMat(cv::Mat(8, 8, CV_16UC3, cv::Scalar::all(100)), 3));
    TNode* held = TNodeFactory::create("TTestHeld", &tree, 0);
    ASSERT_NE(held, nullptr);
    tree.adoptChild(held);

    g_gate.close();
    QSignalSpy ended(&tree, &TNode::rendered);
    tree.updateFbo("stopping", "_output_");
    // Held at the gate; no GUI event may turn meanwhile, or the gate lets go.
    for (int i = 0; i < 2000 && g_gate.held().isEmpty(); ++i)
        QThread::msleep(5);
    ASSERT_FALSE(g_gate.held().isEmpty());

    // Opened while the stop already waits for the render.
    std::thread opener([] {
        QThread::msleep(200);
        g_gate.open();
    });
    m_server.reset();
    opener.join();
    EXPECT_TRUE(waitFor([&] { return ended.count() > 0; }));
}

// ---- The node selections against a CPU reference ----

namespace {

class NodeSelectionTest : public gputest::GpuTest
{
};

} // namespace

TEST_F(NodeSelectionTest, FourSelectionsLimitTheSourceInTheDestination)
{
    const cv::Mat base = selectionref::colourField(80, 60);
    const cv::Mat source(60, 80, CV_32FC4, cv::Scalar(0.9, 0.1, 0.4, 1));
    QVariantMap p = {{"selValueCOLOR", 0.6}, {"selRangeCOLOR", 0.3}, {"selValueLUM", 0.5},
                     {"selRangeLUM", 0.1}, {"selPosition", QPointF(0.4, 0.55)}, {"selSize", 0.4},
                     {"selTransition", 0.5}, {"selAspect", 0.3}, {"selRotate", 0.25}, {"selColorAware", 0.0},
                     {"selMin", 0.1}, {"selInvert", true}};
    TNodeWorker worker(0, 0);
    using Select = void (TNodeWorker::*)(const TSFbo&, TSFbo&);
    const Select selections[] = {&TNodeWorker::colorSelection, &TNodeWorker::lumSelection,
                                 &TNodeWorker::spotSelection, &TNodeWorker::gradientSelection};
    for (int type = 1; type <= 4; ++type) {
        for (bool invert : {true, false}) {
            p.insert("selType", type);
            p.insert("selInvert", invert);
            worker.takeParams(p);
            TSFbo destination(base, GL_RGBA32F);
            const TSFbo before = destination;
            (worker.*selections[type - 1])(TSFbo(source, GL_RGBA32F), destination);
            EXPECT_NE(destination, before) << "a new image";
            cv::Mat expected = base.clone();
            for (int y = 0; y < base.rows; ++y)
                for (int x = 0; x < base.cols; ++x) {
                    const float m = selectionref::selectionAt(p, base, x, y, 4);
                    expected.at<cv::Vec4f>(y, x) = base.at<cv::Vec4f>(y, x) * (1 - m) + source.at<cv::Vec4f>(y, x) * m;
                }
            EXPECT_LT(gputest::maxDiff(destination.dataToMat(CV_32FC4), expected), 3e-3)
                << "type " << type << " invert " << invert;
        }
    }
}

#include "test_nodeserver.moc"
