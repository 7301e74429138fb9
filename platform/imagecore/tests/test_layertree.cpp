// The layer tree inside every effect request: a pass-through effect with
// small test layers (a flat fill, a half-size picture, an error text, an
// empty image, a copy) through the image server, and the layer compositing
// against a CPU reference on a bare context.
#include "DrawLog.h"
#include "EffectTestSupport.h"
#include "GpuTestSupport.h"
#include "SelectionReference.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"
#include "TImpServerThread.h"
#include "TTreeNodeLayer.h"
#include "TTreeNodeLayerWorker.h"

#include <QMutex>
#include <QSignalSpy>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using effecttest::waitFor;

// Atomic because the effect's doProc can run on a server thread while the test body reads the
// count. It counts the effect's own runs, so a test can tell them from runs of the layer tree
// alone.
std::atomic<int> g_effectDoProcs{0};
QMutex g_seenMutex;
QStringList g_seen; // "<class> <mode> <scale>" per layer doProc

void see(const QString& entry)
{
    QMutexLocker lock(&g_seenMutex);
    g_seen.append(entry);
}

// Copies and clears under one lock, so an entry appended by a running layer ends up in exactly one
// batch. Calling it and dropping the result is how tests forget earlier runs.
QStringList takeSeen()
{
    QMutexLocker lock(&g_seenMutex);
    const QStringList seen = g_seen;
    g_seen.clear();
    return seen;
}

// The pass-through effect: its processed image is its input.
class TTreePassEffect : public TEffectMask
{
public:
    TTreePassEffect() { finalizeConstructor("TTreePassEffect", ver(1, 0)); }
};

class TTreePassEffectWorker : public TEffectMaskWorker
{
public:
    using TEffectMaskWorker::TEffectMaskWorker;
    QString doProc(TSFbo& out) override
    {
        ++g_effectDoProcs;
        // The input is taken at the request's decimation, so layers stacked on this image see the
        // reduced size in a preview.
        out = inputFbo(decimation(), false, GL_RGBA16F);
        return QString();
    }
};

// One layer class per test worker; "level" is its only parameter.
class TTestTreeLayer : public TTreeNodeLayer
{
public:
    TTestTreeLayer(const QString& className, TTreeNode* parent)
        : TTreeNodeLayer(className, ver(1, 0), parent)
    {
        // The same string is the key under which a preset's child map stores the value; the preset
        // test overwrites it there.
        defineParam<float>("level", 0.5f, true);
    }
};

// Fills io's size with grey "level" (opaque).
class FillWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;
    QString doProc(TSFbo& io) override
    {
        // Tests compare this text literally, for example "TTestFill PREVIEW 0.5", so separators
        // and number format must stay as they are.
        see(className() + " " + treeProcMode() + " " + QString::number(treeProcScale()));
        const float v = paramValue<float>("level");
        // io arrives holding the image below, and its size is read before the assignment replaces
        // it. Alpha is 1, so only the layer's opacity decides how much of the image below remains.
        io = TSFbo(cv::Mat(io.height(), io.width(), CV_32FC4, cv::Scalar(v, v, v, 1)), GL_RGBA16F);
        return QString();
    }
};

// A picture of half io's size: white.
class HalfWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;
    QString doProc(TSFbo& io) override
    {
        // A 64 x 48 io yields a 32 x 24 picture. It is not scaled back up here, so the compositing
        // has to place an image smaller than its base.
        io = TSFbo(cv::Mat(io.height() / 2, io.width() / 2, CV_32FC4, cv::Scalar::all(1)), GL_RGBA16F);
        return QString();
    }
};

class ErrorWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;
    // A non-empty return value reports the failure, and io still holds the image below when it
    // does. The tests expect the request as a whole to succeed anyway.
    QString doProc(TSFbo&) override { return "Warning - cannot load texture: none TextureEffectV1"; }
};

class EmptyWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;
    QString doProc(TSFbo& io) override
    {
        // The second way to deliver nothing: no error text, but a null image.
        io = TSFbo();
        return QString();
    }
};

// Leaves io: composites what it was given.
class CopyWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;
};

// The factory callback receives only the parent, so the class name has to be part of the
// function's type. One instantiation per name lets a single layer class serve all the test
// workers.
template <const char* Name>
TEBase* createLayer(TEBase* parent)
{
    return new TTestTreeLayer(Name, qobject_cast<TTreeNode*>(parent));
}

template <class Worker>
TEBaseWorker* createWorker(const QString& name, unsigned a, unsigned b)
{
    return new Worker(name, a, b);
}

// Named arrays rather than literals, because a string literal cannot be a template argument while
// an array with static storage can.
char kFill[] = "TTestFill";
char kHalf[] = "TTestHalf";
char kError[] = "TTestError";
char kEmpty[] = "TTestEmpty";
char kCopy[] = "TTestCopy";

// Flat grey 0.2 input, 64 x 48.
TSMat flatInput(double value = 0.2)
{
    // OpenCV takes rows before columns, so this is 64 wide and 48 high. A value of 0.2 is stored
    // as 13107 of 65535.
    return TSMat(cv::Mat(48, 64, CV_16UC3, cv::Scalar::all(value * 65535)), 5);
}

// The effect's final image is R11F_G11F_B10F (the input format of its
// post-processing): levels near 1 come back in steps of 1/128.
constexpr double kLevelTolerance = 8e-3;

// Mean of the output's first channel, 0..1.
double outputLevel(const TEffect& effect)
{
    // The test images are grey, so one channel stands for all three.
    return cv::mean(effect.output().mat())[0] / 65535.0;
}

class LayerTreeTest : public effecttest::ServerTest
{
protected:
    // Runs once, before the first fixture and its effect member are constructed. Layers are later
    // created by class name through insertChild, so the names must be registered by then.
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TTreePassEffect", [](TEBase*) -> TEBase* { return new TTreePassEffect; },
                                 createWorker<TTreePassEffectWorker>, {}, false);
        TEFactory::registerClass(kFill, createLayer<kFill>, createWorker<FillWorker>, {}, true);
        TEFactory::registerClass(kHalf, createLayer<kHalf>, createWorker<HalfWorker>, {}, true);
        TEFactory::registerClass(kError, createLayer<kError>, createWorker<ErrorWorker>, {}, true);
        TEFactory::registerClass(kEmpty, createLayer<kEmpty>, createWorker<EmptyWorker>, {}, true);
        TEFactory::registerClass(kCopy, createLayer<kCopy>, createWorker<CopyWorker>, {}, true);
    }

    void SetUp() override
    {
        ServerTest::SetUp();
        // The counter and the list are globals that outlive a test; without this reset a test
        // would see the runs of the one before it.
        g_effectDoProcs = 0;
        takeSeen();
        effect.setInput(flatInput());
    }

    // Appends after the existing siblings, so a layer added later is composited on top of those
    // added earlier. A null parent means the effect's root node.
    TTreeNodeLayer* addLayer(const QString& className, float level, float opacity, TTreeNode* parent = nullptr)
    {
        TTreeNode* under = parent ? parent : effect.rootNode();
        auto* layer = qobject_cast<TTreeNodeLayer*>(under->insertChild(under->childCount(), className));
        EXPECT_NE(layer, nullptr);
        layer->setParamValue<float>("level", level);
        layer->setOpacity(opacity);
        return layer;
    }

    // The spy is connected before start() is called, so a request that finishes quickly is not
    // missed. The result is false both on a timeout and when the first procDone carries false as
    // its second argument.
    bool run(const std::function<void()>& start)
    {
        QSignalSpy done(&effect, &TEffect::procDone);
        start();
        return waitFor([&] { return done.count() > 0; }) && done.first().at(1).toBool();
    }

    double outputAfterRun()
    {
        // EXPECT rather than ASSERT, since gtest's fatal assertions cannot be used in a function
        // that returns a value. After a failed run the level is still read from whatever output
        // the effect holds.
        EXPECT_TRUE(run([&] { effect.procOutput(); }));
        return outputLevel(effect);
    }

    TTreePassEffect effect;
};

} // namespace

TEST_F(LayerTreeTest, PreviewsOutputsAndPresetsRunTheTreeInTheirMode)
{
    const zvtest::DrawLog draws;
    addLayer(kFill, 0.8f, 1.f);
    effect.setPreviewerUid(4101);
    ASSERT_TRUE(run([&] { effect.procPreview(); }));
    EXPECT_NEAR(outputAfterRun(), 0.8, kLevelTolerance) << "the fill layer covers the input";

    // A preview of a big input runs decimated; the preset thumbnail too.
    effect.setInput(TSMat(cv::Mat(2000, 3300, CV_16UC3, cv::Scalar::all(10000)), 6));
    // Drops the entries of the two runs on the small input, so the next check sees the big preview
    // alone.
    takeSeen();
    ASSERT_TRUE(run([&] { effect.procPreview(); }));
    EXPECT_EQ(takeSeen(), QStringList{"TTestFill PREVIEW 0.5"});
    // 3300 x 2000 at scale 0.5 gives 1650 x 1000, so the drawn size confirms the scale the layer
    // reported.
    EXPECT_EQ(draws.record(4101).size, QSize(1650, 1000));

    QSignalSpy presetImages(&effect, &TEffect::presetImage);
    effect.setIsProcPresetActive(true);
    ASSERT_EQ(effect.procPreset("p1", effect.getPreset()), "");
    ASSERT_TRUE(waitFor([&] { return presetImages.count() == 1; }));
    // A scale of 1/11 brings the 3300 pixel width down to 300. The expected text goes through
    // QString::number just like the worker's entry, so both round the fraction alike.
    EXPECT_EQ(takeSeen(), QStringList{"TTestFill PRESET " + QString::number(1.0 / 11)});
    ASSERT_TRUE(run([&] { effect.procOutput(); }));
    EXPECT_EQ(takeSeen(), QStringList{"TTestFill OUTPUT 1"});
}

TEST_F(LayerTreeTest, ChildOrderIsCompositeOrderAndFlagsDecide)
{
    TTreeNodeLayer* first = addLayer(kFill, 1.f, 0.5f);
    addLayer(kFill, 0.f, 0.5f);
    // ((0.2 + 1) / 2 + 0) / 2: the later child lies on top.
    EXPECT_NEAR(outputAfterRun(), 0.3, kLevelTolerance);

    first->setEnabled(false);
    // With the first fill out, only the black one at half opacity remains: (0.2 + 0) / 2.
    EXPECT_NEAR(outputAfterRun(), 0.1, kLevelTolerance) << "an inactive layer is left out";
    first->setEnabled(true);

    // A copy child of the first fill: with serial input it copies the fill,
    // without it the image that entered the fill, placed without blending.
    TTreeNodeLayer* copy = addLayer(kCopy, 0.f, 1.f, first);
    copy->setBlendMode(TTreeNodeLayer::NoBlend);
    // Serial input is still at its default here. The copy gets the fill's 1.0 and puts it back
    // over itself, so the result stays (0.6 + 0) / 2.
    EXPECT_NEAR(outputAfterRun(), 0.3, kLevelTolerance);
    copy->setSerialInput(false);
    // The copy now gets 0.2 and replaces the fill's picture with it. Blending 0.2 over 0.2 leaves
    // 0.2, and the black layer on top halves that to 0.1.
    EXPECT_NEAR(outputAfterRun(), 0.1, kLevelTolerance) << "the copy placed the fill's own input";
}

TEST_F(LayerTreeTest, ChangesInsideTheTreeReuseTheEffectsImage)
{
    TTreeNodeLayer* layer = addLayer(kFill, 0.6f, 1.f);
    EXPECT_NEAR(outputAfterRun(), 0.6, kLevelTolerance);
    EXPECT_EQ(g_effectDoProcs, 1);
    layer->setParamValue<float>("level", 0.4f);
    EXPECT_NEAR(outputAfterRun(), 0.4, kLevelTolerance);
    layer->setOpacity(0.5f);
    // Half of the 0.4 fill over the 0.2 input: (0.2 + 0.4) / 2.
    EXPECT_NEAR(outputAfterRun(), 0.3, kLevelTolerance);
    effect.rootNode()->removeChild(0);
    EXPECT_NEAR(outputAfterRun(), 0.2, kLevelTolerance);
    EXPECT_EQ(g_effectDoProcs, 1) << "the tree ran again, the effect's doProc did not";
    // With the tree empty, the effect's image equals its input, so opacity cannot move the level.
    // What this step checks is the unchanged count below.
    effect.setOpacity(0.5f);
    EXPECT_NEAR(outputAfterRun(), 0.2, kLevelTolerance);
    EXPECT_EQ(g_effectDoProcs, 1);
}

TEST_F(LayerTreeTest, FailingAndEmptyLayersLeaveTheImageBelow)
{
    for (const char* name : {kError, kEmpty}) {
        effect.rootNode()->clearChildren();
        TTreeNodeLayer* layer = addLayer(name, 0.f, 0.5f);
        // Screen makes a wrong composite visible. If the untouched io of the failing layer were
        // blended anyway, normal mode would still give 0.2, but Screen gives 1 - 0.8 * 0.8 = 0.36,
        // which at half opacity comes out as 0.28.
        layer->setBlendMode(TTreeNodeLayer::Screen);
        EXPECT_NEAR(outputAfterRun(), 0.2, kLevelTolerance) << name << ": the request succeeds, the photo is unchanged";
    }
    // A half-size layer is placed centred at its own size.
    effect.rootNode()->clearChildren();
    addLayer(kHalf, 0.f, 1.f);
    ASSERT_TRUE(run([&] { effect.procOutput(); }));
    const cv::Mat out = effect.output().mat();
    // The 32 x 24 picture centred on 64 x 48 covers columns 16 to 47 and rows 12 to 35. at() takes
    // the row first: (24, 32) is the middle, (13, 17) lies just inside the top left corner, (10,
    // 14) just outside it, and (24, 50) beyond the right edge.
    EXPECT_NEAR(out.at<cv::Vec3w>(24, 32)[0] / 65535.0, 1.0, kLevelTolerance);
    EXPECT_NEAR(out.at<cv::Vec3w>(13, 17)[0] / 65535.0, 1.0, kLevelTolerance);
    EXPECT_NEAR(out.at<cv::Vec3w>(10, 14)[0] / 65535.0, 0.2, kLevelTolerance);
    EXPECT_NEAR(out.at<cv::Vec3w>(24, 50)[0] / 65535.0, 0.2, kLevelTolerance);
}

// The views arrive after the last preview (the rows are made later): they
// ask one preview by themselves, whatever their number.
TEST_F(LayerTreeTest, ThumbnailsArriveInTheirTwoViews)
{
    const zvtest::DrawLog draws;
    TTreeNodeLayer* layer = addLayer(kFill, 0.7f, 1.f);
    TTreeNodeLayer* plain = addLayer(kFill, 0.3f, 0.5f);
    layer->setSelType(TTreeNodeLayer::SPOT);
    ASSERT_TRUE(run([&] { effect.procPreview(); }));
    // Created after the first preview has finished, so it counts only the request that the views
    // below set off.
    QSignalSpy done(&effect, &TEffect::procDone);
    // The length applies to the longer side: 64 x 48 becomes 32 x 24.
    layer->setThumbnailLength(32);
    layer->setThumbnailViewerUid(4201);
    layer->setMaskThumbnailViewerUid(4202);
    plain->setThumbnailViewerUid(4203);
    ASSERT_TRUE(waitFor([&] { return done.count() > 0; }));
    // Waiting for the first procDone is not enough to prove there is just one. This gives a second
    // preview the time to show up before the count is checked.
    effecttest::settle();
    EXPECT_EQ(done.count(), 1) << "one preview for all new views";
    EXPECT_EQ(draws.record(4201).count, 1);
    EXPECT_EQ(draws.record(4201).size, QSize(32, 24));
    EXPECT_EQ(draws.record(4202).count, 1);
    EXPECT_EQ(draws.record(4202).size, QSize(32, 24));
    // Only the count is checked, as this layer's thumbnail length was left at its default.
    EXPECT_EQ(draws.record(4203).count, 1) << "the second row's view";
    ASSERT_TRUE(run([&] { effect.procOutput(); }));
    EXPECT_EQ(draws.record(4201).count, 1) << "outputs draw no thumbnails";

    TTreePassEffect empty;
    QSignalSpy emptyDone(&empty, &TEffect::procDone);
    auto* node = empty.rootNode()->insertChild(0, kFill);
    ASSERT_NE(node, nullptr);
    node->setThumbnailViewerUid(4204);
    // Nothing is expected to happen, so there is no signal to wait for; the counts mean something
    // only after this pause.
    effecttest::settle();
    EXPECT_EQ(emptyDone.count(), 0) << "no preview without input";
    EXPECT_FALSE(empty.isBusy());
}

TEST_F(LayerTreeTest, UndoKeepsTheNodesOfAParameterChange)
{
    TTreeNodeLayer* layer = addLayer(kFill, 0.6f, 1.f);
    // Records opacity 1 and level 0.6 as the state to return to. The second undo point, set after
    // both changes, is the state that redo restores.
    effect.setUndoPoint();
    QSignalSpy opacityChanged(layer, &TTreeNodeLayer::opacityChanged);
    layer->setOpacity(0.25f);
    layer->setParamValue<float>("level", 0.1f);
    effect.setUndoPoint();

    effect.undo();
    ASSERT_EQ(effect.rootNode()->child(0), layer) << "the same object, so a bound panel follows";
    EXPECT_FLOAT_EQ(layer->opacity(), 1.f);
    EXPECT_FLOAT_EQ(layer->paramValue<float>("level"), 0.6f);
    // One signal comes from setOpacity(0.25) above and one from the undo. An undo that restored
    // the value silently would leave a bound slider at the old position.
    EXPECT_EQ(opacityChanged.count(), 2) << "the slider moves back";
    effect.redo();
    EXPECT_EQ(effect.rootNode()->child(0), layer);
    EXPECT_FLOAT_EQ(layer->opacity(), 0.25f);

    effect.rootNode()->removeChild(0);
    effect.setUndoPoint();
    effect.undo();
    ASSERT_EQ(effect.rootNode()->childCount(), 1) << "undo of a removal brings the node back";
    // The node is fetched from the tree again instead of using the earlier pointer, as only its
    // values are expected to return, not the same object.
    EXPECT_FLOAT_EQ(qobject_cast<TTreeNodeLayer*>(effect.rootNode()->child(0))->opacity(), 0.25f);
}

TEST_F(LayerTreeTest, APresetThumbnailRendersThePresetsOwnTree)
{
    addLayer(kFill, 0.9f, 1.f);
    QVariantMap stack = effect.getPreset();
    // toList() and toMap() hand out copies, so the edited child must be put into a new list and
    // inserted back. The effect's own tree keeps its level of 0.9.
    QVariantMap dark = stack.value("_children_").toList().at(0).toMap();
    dark.insert("level", 0.05);
    stack.insert("_children_", QVariantList{dark});

    QSignalSpy presetImages(&effect, &TEffect::presetImage);
    effect.setIsProcPresetActive(true);
    ASSERT_EQ(effect.procPreset("current", effect.getPreset()), "");
    ASSERT_EQ(effect.procPreset("stack", stack), "");
    ASSERT_TRUE(waitFor([&] { return presetImages.count() == 2; }));
    QMap<QString, double> level;
    // Levels are filed under the preset's name, so the order in which the two replies arrive does
    // not matter. Thumbnails are divided by 255 where outputs use 65535, hence the wider
    // tolerance: one 8 bit step is about 0.004.
    for (const QList<QVariant>& reply : presetImages)
        level[reply[0].toString()] = cv::mean(reply[1].value<TSMat>().mat())[0] / 255.0;
    EXPECT_NEAR(level["current"], 0.9, 0.01);
    EXPECT_NEAR(level["stack"], 0.05, 0.01) << "the preset's layers, not the effect's";
    // Rendering a foreign preset must not load its layers into the effect.
    EXPECT_EQ(effect.rootNode()->childCount(), 1);
}

// ---- Compositing against a CPU reference ----

namespace {

// b is the image below and l the layer: multiply, screen, linear dodge, and the plain layer for
// any other number. The sum is not clamped, so 0.8 + 0.7 stays 1.5, which the float images can
// hold. Mode 28 is handled by the caller and does not get here.
float blendChannel(int mode, float b, float l)
{
    switch (mode) {
    case 3: return b * l;
    case 8: return 1 - (1 - b) * (1 - l);
    case 10: return b + l;
    default: return l;
    }
}

struct Placement
{
    // A fraction of the base's size with y pointing up. On a 96 x 64 base, (0.15, 0.1) moves the
    // layer's centre from (48, 32) to (62.4, 25.6).
    QPointF translate;
    // Scale multiplies the layer's own pixel size, whatever the base measures. Rotation is in full
    // turns, so 0.1 is 36 degrees.
    float scale = 1, rotate = 0;
};

// The layer sampled under pixel (x, y) of the base, or false outside it
// (within 1.5 px of the edge counts as unsure and is skipped).
bool layerAt(const cv::Mat& layer, const cv::Size& base, const Placement& p, int x, int y, cv::Vec4f& value,
             bool& unsure)
{
    const double cx = base.width / 2.0 + p.translate.x() * base.width;
    const double cy = base.height / 2.0 - p.translate.y() * base.height;
    const double a = 2 * M_PI * p.rotate, c = std::cos(a), s = std::sin(a);
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    // Goes backwards from base to layer: the offset from the layer's centre is turned back,
    // divided by the scale and counted from the layer's top left corner. This finds one sample for
    // every base pixel, with no holes.
    const double u = (c * dx - s * dy) / p.scale + layer.cols / 2.0;
    const double v = (s * dx + c * dy) / p.scale + layer.rows / 2.0;
    // u and v are in layer pixels, so a margin of 1.5 base pixels shrinks as the layer grows: at
    // scale 1.3 it is about 1.15.
    const double margin = 1.5 / p.scale;
    // Set before the early return below, so pixels just outside an edge are skipped as well as
    // those just inside. For a layer as large as its base this drops a border one pixel wide.
    unsure = std::abs(u) < margin || std::abs(v) < margin || std::abs(u - layer.cols) < margin
             || std::abs(v - layer.rows) < margin;
    if (u < 0 || v < 0 || u > layer.cols || v > layer.rows)
        return false;
    // remap puts pixel centres at whole numbers, while u and v put them at halves. Without the
    // shift each sample would be half a pixel off.
    const cv::Mat mapX(1, 1, CV_32F, cv::Scalar(u - 0.5)), mapY(1, 1, CV_32F, cv::Scalar(v - 0.5));
    cv::Mat one;
    cv::remap(layer, one, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    value = one.at<cv::Vec4f>(0, 0);
    return true;
}

// CPU composite of layer onto base; unsure pixels get NaN.
cv::Mat reference(const cv::Mat& base, const cv::Mat& layer, const QVariantMap& p)
{
    const Placement place{p.value("translate").toPointF(), p.value("scale").toFloat(), p.value("rotate").toFloat()};
    const int mode = p.value("blendMode").toInt();
    const float opacity = p.value("opacity").toFloat();
    cv::Mat out = base.clone();
    for (int y = 0; y < base.rows; ++y)
        for (int x = 0; x < base.cols; ++x) {
            cv::Vec4f l;
            bool unsure = false;
            const bool inside = layerAt(layer, base.size(), place, x, y, l, unsure);
            cv::Vec4f& o = out.at<cv::Vec4f>(y, x);
            const cv::Vec4f b = base.at<cv::Vec4f>(y, x);
            // Mode 28 replaces instead of blending, so where the layer does not reach, the
            // composite is transparent black rather than the base.
            cv::Vec4f composite = mode == 28 ? cv::Vec4f(0, 0, 0, 0) : b;
            if (inside) {
                for (int c = 0; c < 3; ++c)
                    composite[c] = mode == 28 ? l[c] : b[c] + (blendChannel(mode, b[c], l[c]) - b[c]) * opacity;
                composite[3] = mode == 28 ? l[3] : 1;
            }
            // The selection weighs the finished composite against the base. At 0 the pixel stays
            // as it was, even in mode 28.
            const float m = selectionref::selectionAt(p, base, x, y, 3);
            o = b + (composite - b) * m;
            if (unsure)
                o = cv::Vec4f::all(NAN);
        }
    return out;
}

double maxErrorOutsideNan(const cv::Mat& got, const cv::Mat& expected)
{
    double worst = 0;
    for (int y = 0; y < got.rows; ++y)
        for (int x = 0; x < got.cols; ++x)
            for (int c = 0; c < 4; ++c) {
                const float e = expected.at<cv::Vec4f>(y, x)[c];
                // A NaN in the reference marks a pixel whose value near the layer's edge is not
                // certain; it takes no part in the maximum.
                if (!std::isnan(e))
                    worst = std::max(worst, double(std::abs(got.at<cv::Vec4f>(y, x)[c] - e)));
            }
    return worst;
}

// Starts from a full set of keys for a plain layer: normal mode, full opacity, centred, no
// selection. Each case then names only what differs, since insert() replaces an existing key.
// selInvert starts as true, so the case that flips it passes false.
QVariantMap layerKeys(const QVariantMap& changes)
{
    QVariantMap p = {{"opacity", 1.0}, {"blendMode", 0}, {"translate", QPointF(0, 0)}, {"scale", 1.0},
                     {"rotate", 0.0}, {"selType", 0}, {"selValueCOLOR", 0.2}, {"selRangeCOLOR", 0.4},
                     {"selValueLUM", 0.5}, {"selRangeLUM", 0.15}, {"selPosition", QPointF(0.4, 0.6)},
                     {"selSize", 0.5}, {"selTransition", 0.5}, {"selAspect", 0.0}, {"selRotate", 0.0},
                     {"selColorAware", 0.0}, {"selMin", 0.0}, {"selInvert", true}};
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

class LayerCompositingTest : public gputest::GpuTest
{
};

} // namespace

TEST_F(LayerCompositingTest, MatchesTheCpuReference)
{
    const cv::Mat base = selectionref::colourField(96, 64);
    const cv::Mat fullLayer = gputest::pattern(96, 64);
    cv::Mat opaqueLayer = fullLayer.clone();
    cv::Mat channels[4];
    cv::split(opaqueLayer, channels);
    // Assigning a number to a cv::Mat fills the whole plane. The layer must be opaque because the
    // reference leaves its alpha out of the blending and writes 1 as the result.
    channels[3] = 1.f;
    cv::merge(channels, 4, opaqueLayer);
    const cv::Mat smallLayer = opaqueLayer(cv::Rect(10, 8, 40, 30)).clone();

    struct Case
    {
        const char* name;
        QVariantMap changes;
        // Picks the 40 x 30 layer, whose edges fall inside the 96 x 64 base, so that placement and
        // the area around the layer are tested too.
        bool small;
    };
    // Some cases set a value that must have no effect: opacity 0.2 with mode 28, and selection
    // type 5, which has to act like no selection.
    const Case cases[] = {
        {"normal", {{"opacity", 0.6}}, false},
        {"multiply", {{"blendMode", 3}}, false},
        {"screen", {{"blendMode", 8}, {"opacity", 0.5}}, false},
        {"linear dodge", {{"blendMode", 10}, {"opacity", 0.7}}, false},
        {"none (28)", {{"blendMode", 28}, {"opacity", 0.2}}, true},
        {"moved, scaled, turned", {{"translate", QPointF(0.15, 0.1)}, {"scale", 1.3}, {"rotate", 0.1},
                                   {"opacity", 0.8}}, true},
        {"colour", {{"selType", 1}, {"selValueCOLOR", 0.6}}, false},
        {"luminosity", {{"selType", 2}, {"selMin", 0.3}}, false},
        {"spot", {{"selType", 3}, {"selAspect", 0.5}, {"selRotate", 0.5}}, false},
        {"spot inverted, floored", {{"selType", 3}, {"selInvert", false}, {"selMin", 0.2}}, false},
        {"no selection for 4+", {{"selType", 5}, {"opacity", 0.4}}, false},
    };
    for (const Case& c : cases) {
        const QVariantMap p = layerKeys(c.changes);
        TTreeNodeLayerWorker worker("TTestLayer", 0, 0);
        // The worker is driven directly, without server or registered class; its settings reach it
        // through this map alone.
        worker.setStateData({{"params", p}});
        const cv::Mat& layer = c.small ? smallLayer : opaqueLayer;
        TSFbo below(base, GL_RGBA32F);
        below.setScale(0.25f); // a decimated run: the layer still counts at its own pixel size
        // Keeps hold of the original image after postProc has replaced below. Both the identity
        // check and the comparison with the base pixels rely on it.
        const TSFbo handedIn = below;
        ASSERT_EQ(worker.postProc(TSFbo(layer, GL_RGBA32F), below), "") << c.name;
        EXPECT_NE(below, handedIn) << c.name << ": a new image, never the one handed in";
        EXPECT_LT(maxErrorOutsideNan(below.dataToMat(CV_32FC4), reference(base, layer, p)), 3e-3) << c.name;
        EXPECT_LT(cv::norm(handedIn.dataToMat(CV_32FC4), base, cv::NORM_INF), 1e-6) << c.name;
    }
}

TEST_F(LayerCompositingTest, NothingToCompositeLeavesTheImageBelow)
{
    const cv::Mat base = selectionref::colourField(32, 32);
    TTreeNodeLayerWorker worker("TTestLayer", 0, 0);
    // Two separate reasons to do nothing: a valid layer at zero opacity, and a null layer at full
    // opacity. Line by line the choice follows from the opacity, and in both cases below must
    // remain the very same image, not an equal copy.
    for (const QVariantMap& p : {layerKeys({{"opacity", 0.0}}), layerKeys({})}) {
        worker.setStateData({{"params", p}});
        TSFbo below(base, GL_RGBA32F);
        const TSFbo handedIn = below;
        const TSFbo layer = p.value("opacity").toFloat() > 0 ? TSFbo() : TSFbo(base, GL_RGBA32F);
        EXPECT_EQ(worker.postProc(layer, below), "");
        EXPECT_EQ(below, handedIn);
    }
}
