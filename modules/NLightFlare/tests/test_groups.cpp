// The first-generation flare tree on llvmpipe: group nodes and their workers
// (working buffer, sprite map, linear-light add, other blend modes), the
// element base (defaults, parent kind, composite), the max-between-children
// node with test children of known colours, and the library's mends: the
// class name a preset keeps, the GL blend state every step leaves, the max
// node's worker-list entry.
#include "FlareNodeTestSupport.h"
#include "GFlareEleNodeMaxBtwChldrn.h"
#include "GFlareEleNodeMaxBtwChldrnWorker.h"
#include "GGroupOnRay.h"
#include "GGroupOnRayWorker.h"
#include "GGroupOnXY.h"
#include "GGroupOnXYWorker.h"
#include "GLightFlareEleNode.h"
#include "GLightFlareEleNodeWorker.h"
#include "TNodeFactory.h"

#include <QMutex>
#include <QSignalSpy>
#include <QVector4D>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

using flarenodetest::flat;
using flarenodetest::pixel;
using flarenodetest::runPass;
using flarenodetest::workersFor;

namespace {

// Global because the workers are made inside createImproc, where a test has no handle on them. The
// last element to run wins, and the fixture clears it before each test.
QVariantMap g_lastSprite; // the sprite map the last test element fetched

// An element that fills its image with grey "level" (alpha "alpha").
class TestFillElement : public GLightFlareEleNode
{
    Q_OBJECT

public:
    explicit TestFillElement(TImproc* parent = nullptr, unsigned id = 0)
        : GLightFlareEleNode(parent, id)
    {
        // The tests of the opacity cases build their expected values on this 0.2, for example 0.35
        // as the half-way mix with 0.5. A new default moves those results.
        defineParam<float>("level", 0.2f, true);
        defineParam<float>("alpha", 1.f, true);
        finalizeTNodeClass("TestFillElement");
    }
    TImprocWorker* createImproc() override;
};

class TestFillElementWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    using GLightFlareEleNodeWorker::GLightFlareEleNodeWorker;

    QString doProc(TSFbo& buffer) override
    {
        // Fetched before the buffer is replaced, because the map an element without a group gets
        // follows from the size of the buffer passed in.
        g_lastSprite = get_param_sprite_fromParentNode(buffer);
        const float v = paramValue<float>("level");
        TSFbo filled(flat(buffer.width(), buffer.height(), cv::Scalar(v, v, v, paramValue<float>("alpha"))),
                     GL_RGBA32F);
        // The new buffer takes over the scale of the one it replaces, which would otherwise be
        // lost with the assignment below.
        filled.setScale(buffer.scale());
        buffer = filled;
        return QString();
    }
};

TImprocWorker* TestFillElement::createImproc()
{
    return new TestFillElementWorker(0, 0);
}

// A child of the max node: draws "colour" over its output, or fails with "error".
class TestColourNode : public TNode
{
    Q_OBJECT

public:
    // column >= 0: only that column is coloured, the rest opaque black.
    TestColourNode(const QVector4D& colour, const QString& error = QString(), int column = -1)
    {
        defineParam<QVector4D>("colour", colour, true);
        defineParam<QString>("error", error, true);
        defineParam<int>("column", column, true);
        finalizeTNodeClass("TestColourNode");
    }
    TImprocWorker* createImproc() override;
};

// Overrides proc itself and ignores the input, so the output is exactly the colour. The float
// format keeps components above 1, which the clamping cases of the max node need.
class TestColourWorker : public TNodeWorker
{
    Q_OBJECT

public:
    using TNodeWorker::TNodeWorker;

    QString proc(const TSFbo&, TSFbo& out, QList<const TNodeWorker*>&) override
    {
        // Returns before touching the output, so a failing child leaves nothing behind that could
        // be mistaken for its picture.
        if (!paramValue<QString>("error").isEmpty())
            return paramValue<QString>("error");
        const QVector4D c = paramValue<QVector4D>("colour");
        const cv::Scalar colour(c.x(), c.y(), c.z(), c.w());
        const int column = paramValue<int>("column");
        // The background of the column case has alpha 1, like the colours used, so blurring the
        // column doesn't bring in varying alpha. A column has to be smaller than the width, as it
        // indexes the matrix directly.
        cv::Mat image = flat(out.width(), out.height(), column < 0 ? colour : cv::Scalar(0, 0, 0, 1));
        if (column >= 0)
            image.col(column).setTo(colour);
        out = TSFbo(image, GL_RGBA32F);
        return QString();
    }
};

TImprocWorker* TestColourNode::createImproc()
{
    return new TestColourWorker(0, 0);
}

class FlareGroups : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        // Restoring a preset makes nodes from their stored class names, so the classes must be
        // known before any test body runs.
        flarenodetest::registerNodeClasses();
        g_lastSprite.clear();
    }

    // Sets values that differ from the GL defaults: blending on, MAX equations and destination
    // factors of ONE. A pass that relies on the state it finds, or fails to put the defaults back,
    // then shows in the picture or in expectDefaultBlendState.
    void disturbBlendState()
    {
        f()->glEnable(GL_BLEND);
        f()->glBlendEquationSeparate(GL_MAX, GL_MAX);
        f()->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
    }

    // The GL defaults are blending off, the ADD equation, source factors ONE and destination
    // factors ZERO, for colour and alpha alike. Call it straight after the pass under test, before
    // other GL work can change the state.
    void expectDefaultBlendState()
    {
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        for (GLenum query : {GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) {
            GLint value = 0;
            f()->glGetIntegerv(query, &value);
            EXPECT_EQ(value, GL_FUNC_ADD);
        }
        for (auto q : {std::make_pair(GL_BLEND_SRC_RGB, GL_ONE), std::make_pair(GL_BLEND_SRC_ALPHA, GL_ONE),
                       std::make_pair(GL_BLEND_DST_RGB, GL_ZERO), std::make_pair(GL_BLEND_DST_ALPHA, GL_ZERO)}) {
            GLint value = 0;
            f()->glGetIntegerv(q.first, &value);
            EXPECT_EQ(value, GLint(q.second));
        }
    }
};

// The grey of a linear-light add of light over an sRGB value, re-encoded.
float linearAdd(float light, float srgb)
{
    // Only the image below is decoded; the light counts as linear already. For light 0.2 over 0.5
    // the decoded value is 0.2140, the sum 0.4140 and the encoded result 0.6756. Nothing is
    // clamped, so 1 over 1 gives 1.3533.
    const float linear = srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
    const float sum = light + linear;
    return sum <= 0.0031308f ? 12.92f * sum : 1.055f * std::pow(sum, 1.f / 2.4f) - 0.055f;
}

} // namespace

// ---- nodes ---------------------------------------------------------------------

TEST_F(FlareGroups, NewNodesAndTheirSignals)
{
    GGroupOnXY position;
    const QVariantMap p = position.params();
    EXPECT_EQ(p.value("text").toString(), "Position Group");
    EXPECT_EQ(p.value("className").toString(), "GGroupOnXY");
    EXPECT_EQ(position.blendMode(), 10);
    // The default passes through a float, and 0.18f widened to double is about 7e-9 off 0.18. That
    // is more than the point comparison tolerates, so the expected value takes the same route.
    EXPECT_EQ(p.value("center").toPointF(), QPointF(0.75, double(0.18f)));
    EXPECT_FLOAT_EQ(position.spriteScale(), 1.f);
    EXPECT_FLOAT_EQ(position.brightness(), 1.f);
    EXPECT_EQ(position.orientationGrouping() + position.aspectRatioGrouping()
                  + position.gaussianSigmaRelativeGrouping(),
              0.f);
    EXPECT_EQ(p.value("version").toInt(), 1);
    EXPECT_EQ(GGroupOnRay().params().value("text").toString(), "Ray Group");

    // Setting the value it already has must stay silent. Only a real change emits, once, carrying
    // the new value.
    QSignalSpy spy(&position, &GLightFlareGrouping::spriteScaleChanged);
    position.setspriteScale(1.f);
    EXPECT_EQ(spy.count(), 0);
    position.setspriteScale(0.4f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 0.4f);

    GLightFlareEleNode element;
    EXPECT_FLOAT_EQ(element.scaleToSprite(), 0.5f);
    EXPECT_FLOAT_EQ(element.brightnessToSprite(), 1.f);
    EXPECT_EQ(element.elementLocation(), QPointF(0.2, 0.3));
    EXPECT_EQ(element.r() + element.x_offset() + element.y_offset() + element.orientationToSprite()
                  + element.aspectRatio() + element.gaussianSigmaRelative() + element.hue()
                  + element.saturation() + element.rainbowfrequency(),
              0.f);

    // Unlike the plain element, which starts at scale 0.5 and aspect ratio 0, the max node starts
    // both at 1. It also takes x_offset out of its parameters, so code that reads that key can't
    // count on it for every element.
    GFlareEleNodeMaxBtwChldrn max;
    const QVariantMap m = max.params();
    EXPECT_EQ(m.value("text").toString(), "Max Btw Chldrn DeveloperUse");
    EXPECT_EQ(max.blendMode(), 10);
    EXPECT_FLOAT_EQ(max.scaleToSprite(), 1.f);
    EXPECT_FLOAT_EQ(max.aspectRatio(), 1.f);
    EXPECT_TRUE(m.value("haveMember_m_param_sprite").toBool());
    EXPECT_FALSE(m.contains("x_offset"));
}

TEST_F(FlareGroups, ParentTypeFollowsReparenting)
{
    GGroupOnRay ray;
    GGroupOnXY position;
    TNode other;
    auto* element = new GLightFlareEleNode;
    // The kinds are 1 for a ray group, 2 for a position group and 3 for anything else, having no
    // parent included.
    EXPECT_EQ(element->parentTypeInt(), 3);
    ray.adoptChild(element);
    EXPECT_EQ(element->parentTypeInt(), 1);
    ray.releaseChild(element);
    element = new GLightFlareEleNode;
    position.adoptChild(element);
    EXPECT_EQ(element->parentTypeInt(), 2);
    // Reparents through setParent instead of adoptChild, so the kind has to follow the parent
    // change itself and not just the adopting call.
    element->setParent(&other);
    EXPECT_EQ(element->parentTypeInt(), 3);
}

TEST_F(FlareGroups, HSLtoRGB)
{
    struct Case
    {
        float hue, saturation, lightness;
        cv::Vec3f rgb;
    };
    // Hue is in degrees, saturation and lightness run from 0 to 1. With saturation 0 the hue has
    // no effect and the lightness comes back as grey; 360 must meet 0 at red.
    for (const Case& c : QList<Case>{{0, 1, 0.5f, {1, 0, 0}},
                                     {120, 1, 0.5f, {0, 1, 0}},
                                     {200, 0, 0.5f, {0.5f, 0.5f, 0.5f}},
                                     {360, 1, 0.5f, {1, 0, 0}}}) {
        SCOPED_TRACE(c.hue);
        // Starting at -1, outside the valid range, makes a channel the function fails to write
        // stand out.
        float r = -1, g = -1, b = -1;
        GLightFlareEleNodeWorker::HSLtoRGB(&r, &g, &b, c.hue, c.saturation, c.lightness);
        EXPECT_NEAR(r, c.rgb[0], 1e-5);
        EXPECT_NEAR(g, c.rgb[1], 1e-5);
        EXPECT_NEAR(b, c.rgb[2], 1e-5);
    }
}

// ---- group workers ---------------------------------------------------------------

TEST_F(FlareGroups, WorkingSizeAndSpriteMap)
{
    // Before its first doProc a worker holds a placeholder map of seven entries with fixed
    // numbers. The node type is missing until doProc fills the map, which then has eight entries.
    GGroupOnXYWorker fresh(0, 0);
    const QVariantMap initial = fresh.paramSprite();
    EXPECT_EQ(initial.size(), 7);
    EXPECT_FALSE(initial.contains("thisNodeType"));
    for (const char* key : {"imgWidth_sprite", "imgHeight_sprite", "centerX_sprite", "centerY_sprite", "scale_sprite"})
        EXPECT_EQ(initial.value(key).userType(), int(QMetaType::Double)) << key;
    EXPECT_EQ(initial.value("aspectRatioGrouping").userType(), int(QMetaType::Float));
    EXPECT_EQ(initial.value("imgWidth_sprite").toDouble(), 1000.0);
    EXPECT_EQ(initial.value("centerX_sprite").toDouble(), 100.0);

    struct Case
    {
        QSize input;
        QSize working;
    };
    // The 5000 x 2000 buffer keeps its size although it is wider than the 4000 x 3000 one that
    // shrinks, so width alone doesn't decide. Widths are cut, not rounded: 4000 * 2500 / 3000 is
    // 3333.3 and gives 3333, while 8000 * 1250 / 6000 is 1666.7 and gives 1666.
    for (const Case& c : QList<Case>{{{4000, 3000}, {3333, 2500}}, {{5000, 2000}, {5000, 2000}}, {{8000, 6000}, {1666, 1250}}}) {
        SCOPED_TRACE(c.input.width());
        GGroupOnRay group;
        std::unique_ptr<TNodeWorker> worker = workersFor(group);
        auto* groupWorker = static_cast<GLightFlareGroupingWorker*>(worker.get());
        // Just the size matters to these checks, so one byte a pixel will do. At 8000 x 6000 that
        // is 48 MB, against 768 MB for RGBA32F.
        TSFbo buffer(c.input, GL_R8);
        ASSERT_EQ(worker->doProc(buffer), QString());
        EXPECT_EQ(buffer.size(), c.working);
        const QVariantMap map = groupWorker->paramSprite();
        EXPECT_FLOAT_EQ(map.value("imgWidth_sprite").toFloat(), float(c.working.width()));
        EXPECT_FLOAT_EQ(map.value("imgHeight_sprite").toFloat(), float(c.working.height()));
        // The centre is in pixels of the working buffer, not of the input. For 4000 x 3000 the
        // default centre falls at 0.75 * 3333 = 2499.75 across and 0.18 * 2500 = 450 down.
        EXPECT_NEAR(map.value("centerX_sprite").toFloat(), 0.75f * float(c.working.width()), 1e-2);
        EXPECT_NEAR(map.value("centerY_sprite").toFloat(), 0.18f * float(c.working.height()), 1e-2);
        EXPECT_EQ(map.value("thisNodeType").toInt(), 1);
        EXPECT_EQ(map.value("thisNodeType").userType(), int(QMetaType::Int));
        // The working scale is 1 exactly when the size was kept.
        EXPECT_EQ(groupWorker->workingScale() == 1.f, c.input == c.working);
    }

    GGroupOnXY position;
    position.setaspectRatioGrouping(0.5f);
    std::unique_ptr<TNodeWorker> worker = workersFor(position);
    TSFbo buffer(QSize(40, 30), GL_RGBA32F);
    ASSERT_EQ(worker->doProc(buffer), QString());
    const QVariantMap map = static_cast<GLightFlareGroupingWorker*>(worker.get())->paramSprite();
    EXPECT_EQ(map.size(), 8);
    EXPECT_EQ(map.value("thisNodeType").toInt(), 2);
    // The map carries a value derived from the parameter and not the parameter itself: 0.5 arrives
    // as 4.09375.
    EXPECT_FLOAT_EQ(map.value("aspectRatioGrouping").toFloat(), 4.09375f);
    EXPECT_LT(gputest::maxDiff(buffer.dataToMat(CV_32FC4), flat(40, 30, cv::Scalar(0, 0, 0, 1))), 1e-6)
        << "the working buffer is opaque black";

    // An empty buffer is turned down with this text, even by a worker that has already run once.
    TSFbo empty;
    EXPECT_EQ(worker->doProc(empty), "inOut is empty");
}

TEST_F(FlareGroups, ChildrenGetTheGroupMapOrTheFallback)
{
    GGroupOnRay group;
    group.setcenter(QPointF(0.5, 0.25));
    auto* element = new TestFillElement;
    group.adoptChild(element);
    runPass(group, flat(40, 20, cv::Scalar(0.5, 0.5, 0.5, 1)));
    EXPECT_EQ(g_lastSprite.value("thisNodeType").toInt(), 1);
    // A quarter of the 20 rows. Together with type 1 it shows that the element got its group's
    // map, not one made up from its own buffer.
    EXPECT_FLOAT_EQ(g_lastSprite.value("centerY_sprite").toFloat(), 5.f);
    EXPECT_EQ(g_lastSprite.value("imgWidth_sprite").userType(), int(QMetaType::Float));

    // Without a group the element gets a map built from its own buffer: the full size, the centre
    // in the middle and type 3. Sizes are Int here and Float in a group's map, so code reading
    // them has to convert instead of relying on the stored type.
    TestFillElement loose;
    runPass(loose, flat(1200, 800, cv::Scalar(0.5, 0.5, 0.5, 1)));
    EXPECT_EQ(g_lastSprite.value("imgWidth_sprite").userType(), int(QMetaType::Int));
    EXPECT_EQ(g_lastSprite.value("imgWidth_sprite").toInt(), 1200);
    EXPECT_FLOAT_EQ(g_lastSprite.value("centerX_sprite").toFloat(), 600.f);
    EXPECT_FLOAT_EQ(g_lastSprite.value("centerY_sprite").toFloat(), 400.f);
    EXPECT_EQ(g_lastSprite.value("thisNodeType").toInt(), 3);
}

TEST_F(FlareGroups, LinearLightAdd)
{
    struct Case
    {
        float light, below, brightness, expected;
    };
    // Brightness scales the light before the linear sum, not the encoded result. In the second
    // case 0.2 * 2 + 0.2140 = 0.6140, which encodes to 0.8060. The third passes 1 and must come
    // out unclamped.
    for (const Case& c : QList<Case>{{0.2f, 0.5f, 1.f, 0.6756f}, {0.2f, 0.5f, 2.f, 0.8060f}, {1.f, 1.f, 1.f, 1.3533f}}) {
        SCOPED_TRACE(c.brightness);
        GGroupOnRay group;
        group.setbrightness(c.brightness);
        auto* element = new TestFillElement;
        element->setParamValue("level", c.light);
        group.adoptChild(element);
        disturbBlendState();
        const cv::Mat out = runPass(group, flat(16, 8, cv::Scalar(c.below, c.below, c.below, 1)));
        expectDefaultBlendState();
        const cv::Vec4f v = pixel(out, 5, 5);
        EXPECT_NEAR(v[0], c.expected, 1e-3);
        EXPECT_NEAR(v[1], c.expected, 1e-3);
        EXPECT_NEAR(v[3], 1.f, 1e-5);
        // Checks the typed numbers against the formula, so a slip in either one shows even when
        // the render agrees with the other.
        EXPECT_NEAR(c.expected, linearAdd(c.light * c.brightness, c.below), 1e-3) << "the worked value";
    }
}

TEST_F(FlareGroups, EmptyRayGroupLeavesThePhoto)
{
    const cv::Mat photo = gputest::photo("coffee.png", 4);
    GGroupOnRay group;
    const cv::Mat out = runPass(group, photo);
    // With no children the group adds black, yet the photo may still be decoded to linear light
    // and encoded again. The limit allows for the rounding of that trip and stays under one 8-bit
    // step.
    EXPECT_LT(gputest::maxDiff(out, photo), 1.0 / 255);
}

TEST_F(FlareGroups, OpacityThresholdAndOtherBlendModes)
{
    struct Case
    {
        float opacity;
        int blendMode;
        int selType;
        float expected; // at every pixel; < 0: the selection splits the image
    };
    const float added = linearAdd(0.2f, 0.5f);
    // Mode 10 uses the opacity as a switch: 0.004 leaves the photo at 0.5, while 0.005 and 0.3
    // both add the full light, and selection type 2 changes nothing there. Mode 0 mixes by
    // opacity, so 0.5 gives 0.5 * 0.2 + 0.5 * 0.5 = 0.35, and selection type 3 limits where it
    // applies.
    const QList<Case> cases{{0.004f, 10, 0, 0.5f},  {0.005f, 10, 0, added}, {0.3f, 10, 0, added},
                            {0.3f, 10, 2, added},   {0.5f, 0, 0, 0.35f},    {1.f, 0, 3, -1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("opacity %1 mode %2 sel %3").arg(c.opacity).arg(c.blendMode).arg(c.selType).toStdString());
        GGroupOnXY group;
        group.setOpacity(c.opacity);
        group.setBlendMode(c.blendMode);
        group.setSelType(c.selType);
        group.adoptChild(new TestFillElement);
        const cv::Mat out = runPass(group, flat(40, 40, cv::Scalar(0.5, 0.5, 0.5, 1)));
        if (c.expected >= 0) {
            EXPECT_NEAR(pixel(out, 20, 20)[0], c.expected, 2e-3);
            EXPECT_NEAR(pixel(out, 1, 1)[0], c.expected, 2e-3);
        } else {
            // The spot limits the composite: inside and outside it differ,
            // one keeping the image below, the other the group's 0.2.
            const float centre = pixel(out, 20, 20)[0];
            const float corner = pixel(out, 1, 1)[0];
            EXPECT_NEAR(std::min(centre, corner), 0.2f, 2e-3);
            EXPECT_NEAR(std::max(centre, corner), 0.5f, 2e-3);
        }
    }
}

// ---- element composite -------------------------------------------------------------

TEST_F(FlareGroups, ElementPostProcPlacesAndTurns)
{
    // An asymmetric image: a bright block in the top-left quarter.
    cv::Mat source(32, 32, CV_32FC4, cv::Scalar(0, 0, 0, 1));
    // The block spans columns 2 to 11 and rows 4 to 9, so a mirrored picture or a turn the wrong
    // way can't match. Three different channel values also catch swapped colours.
    source(cv::Rect(2, 4, 10, 6)).setTo(cv::Scalar(1, 0.5, 0.25, 1));
    GLightFlareEleNode node;
    node.setRotate(0.25f);
    std::unique_ptr<TNodeWorker> worker(new GLightFlareEleNodeWorker(0, 0));
    worker->takeParams(node.params());
    TSFbo target(flat(32, 32, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
    disturbBlendState();
    EXPECT_EQ(worker->postProc(TSFbo(source, GL_RGBA32F), target), QString());
    expectDefaultBlendState();
    cv::Mat turned;
    // Counter-clockwise, a pixel (x, y) goes to (y, 31 - x), which puts the block in columns 4 to
    // 9 and rows 20 to 29.
    cv::rotate(source, turned, cv::ROTATE_90_COUNTERCLOCKWISE);
    EXPECT_LT(gputest::maxDiff(target.dataToMat(CV_32FC4), turned), 1e-3) << "a quarter turn counter-clockwise";

    struct Case
    {
        float opacity;
        bool composites;
    };
    // Brackets the threshold closely: 0.0049 must leave the black target untouched, and 0.005 must
    // already composite. The float target keeps so faint a result above zero.
    for (const Case& c : QList<Case>{{0.0049f, false}, {0.005f, true}}) {
        node.setRotate(0.f);
        node.setOpacity(c.opacity);
        // The worker works from the parameters handed to it, so each change on the node has to be
        // passed on again before the next postProc.
        worker->takeParams(node.params());
        TSFbo below(flat(8, 8, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        EXPECT_EQ(worker->postProc(TSFbo(flat(8, 8, cv::Scalar(1, 1, 1, 1)), GL_RGBA32F), below), QString());
        EXPECT_EQ(pixel(below.dataToMat(CV_32FC4), 4, 4)[0] > 0.f, c.composites) << c.opacity;
    }
}

// ---- max between children ----------------------------------------------------------

namespace {

// listedAfter tells whether the worker was still in the list once proc had returned. It is taken
// before the worker is destroyed.
struct MaxRun
{
    QString error;
    cv::Mat out;
    bool listedAfter;
};

// Calls proc directly, since the tests need the worker list afterwards. The output starts as a
// copy of the input, so a run that writes nothing gives back "below" unchanged. The worker is put
// in the list beforehand, and proc is expected to take that entry out.
MaxRun runMax(GFlareEleNodeMaxBtwChldrn& node, const cv::Mat& below)
{
    std::unique_ptr<TNodeWorker> worker = workersFor(node);
    const TSFbo in(below, GL_RGBA32F);
    TSFbo out = in.clone();
    QList<const TNodeWorker*> workers{worker.get()};
    MaxRun run;
    run.error = worker->proc(in, out, workers);
    run.out = out.dataToMat(CV_32FC4);
    run.listedAfter = workers.contains(worker.get());
    return run;
}

} // namespace

TEST_F(FlareGroups, MaxKeepsTheBrightestChild)
{
    const cv::Mat below = flat(12, 10, cv::Scalar(0.1, 0.2, 0.3, 0.5));
    struct Case
    {
        const char* what;
        QList<QVector4D> children;
        float brightness;
        cv::Vec3f added;
    };
    // The luma weights are 0.2126, 0.7152 and 0.0722, so red 1 scores 0.2126 and loses to green
    // 0.5 with 0.3576. Red 3 scores 0.6378 and beats green 0.8 with 0.5722; clamped before
    // comparing, it would lose. Clamping then precedes brightness: (2, 0.4, 0) becomes (1, 0.4, 0)
    // and, halved, (0.5, 0.2, 0). The other order would leave red at 1.
    const QList<Case> cases{
        {"luma decides", {{1, 0, 0, 1}, {0, 0.5f, 0, 1}}, 1.f, {0, 0.5f, 0}},
        {"earlier strictly brighter stays", {{0, 0.5f, 0, 1}, {1, 0, 0, 1}}, 1.f, {0, 0.5f, 0}},
        // The same two floats multiplied either way round: an exact tie.
        {"tie: the later child", {{0, 0, 0.7152f, 1}, {0, 0.0722f, 0, 1}}, 1.f, {0, 0.0722f, 0}},
        {"tie: the later child, reversed", {{0, 0.0722f, 0, 1}, {0, 0, 0.7152f, 1}}, 1.f, {0, 0, 0.7152f}},
        {"above 1 counts in full, then clamped", {{3, 0, 0, 1}, {0, 0.8f, 0, 1}}, 1.f, {1, 0, 0}},
        {"clamp then brightness", {{2, 0.4f, 0, 1}}, 0.5f, {0.5f, 0.2f, 0}},
        {"no children", {}, 1.f, {0, 0, 0}},
        {"brightness 0", {{1, 1, 1, 1}}, 0.f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GFlareEleNodeMaxBtwChldrn node;
        node.setbrightnessToSprite(c.brightness);
        // Children are adopted in list order, and that order settles the ties.
        for (const QVector4D& colour : c.children)
            node.adoptChild(new TestColourNode(colour));
        disturbBlendState();
        const MaxRun run = runMax(node, below);
        expectDefaultBlendState();
        EXPECT_EQ(run.error, QString());
        EXPECT_FALSE(run.listedAfter);
        const cv::Vec4f v = pixel(run.out, 6, 5);
        // The chosen colour is added to the encoded values as they are, without the linear-light
        // step of the groups. The sum isn't clamped either: red 1 over 0.1 gives 1.1.
        EXPECT_NEAR(v[0], 0.1f + c.added[0], 1e-4);
        EXPECT_NEAR(v[1], 0.2f + c.added[1], 1e-4);
        EXPECT_NEAR(v[2], 0.3f + c.added[2], 1e-4);
        // The image below has alpha 0.5, and the result is 1 even without children, so what the
        // node composites is opaque by itself.
        EXPECT_NEAR(v[3], 1.f, 1e-6) << "alpha is the larger one";
    }
}

TEST_F(FlareGroups, MaxBlursBySquaredRelativeSigmaOfTheLongerSide)
{
    // 100 x 50 with "gaussianSigmaRelative" 1: sigma 1 * 100 * 0.02 = 2, so
    // 4 taps a side with the weights exp(-i^2 / 8).
    GFlareEleNodeMaxBtwChldrn node;
    node.setgaussianSigmaRelative(1.f);
    // One white column at x 50 turns the blur into a plot of its weights along a row. Row 25 and
    // column 50 are far enough from the borders that edge handling plays no part.
    node.adoptChild(new TestColourNode({1, 1, 1, 1}, QString(), 50));
    const MaxRun run = runMax(node, flat(100, 50, cv::Scalar(0, 0, 0, 1)));
    // The centre weight counts once and the others twice, for both sides. The sum is about 4.898,
    // so the middle pixel should come out near 0.204.
    double norm = 1;
    for (int i = 1; i <= 4; ++i)
        norm += 2 * std::exp(-i * i / 8.0);
    // Step 5 lies just past the last tap and must be black, which pins the width of the kernel as
    // well as its shape.
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const double expected = k <= 4 ? std::exp(-k * k / 8.0) / norm : 0.0;
        EXPECT_NEAR(pixel(run.out, 50 + k, 25)[0], expected, 1e-4);
        EXPECT_NEAR(pixel(run.out, 50 - k, 25)[0], expected, 1e-4);
    }
}

TEST_F(FlareGroups, MaxFailingChildOrInactiveLeavesTheOutput)
{
    const cv::Mat below = flat(12, 10, cv::Scalar(0.1, 0.2, 0.3, 0.5));
    {
        GFlareEleNodeMaxBtwChldrn node;
        // A good child runs before the failing one, so the output must also stay free of what had
        // been gathered up to then. The child's text comes back unchanged as the node's own error.
        node.adoptChild(new TestColourNode({1, 1, 1, 1}));
        node.adoptChild(new TestColourNode({}, "child broke"));
        node.adoptChild(new TestColourNode({1, 1, 1, 1}));
        const MaxRun run = runMax(node, below);
        EXPECT_EQ(run.error, "child broke");
        EXPECT_LT(gputest::maxDiff(run.out, below), 1e-6);
        EXPECT_FALSE(run.listedAfter) << "the entry leaves the list on every return";
    }
    // Being switched off, or having an opacity under 0.005, is no error: the run returns an empty
    // text and the image as it was. The early way out still has to remove the list entry.
    for (const auto& off : QList<QPair<bool, float>>{{false, 1.f}, {true, 0.004f}}) {
        GFlareEleNodeMaxBtwChldrn node;
        node.setActive(off.first);
        node.setOpacity(off.second);
        node.adoptChild(new TestColourNode({1, 1, 1, 1}));
        const MaxRun run = runMax(node, below);
        EXPECT_EQ(run.error, QString());
        EXPECT_LT(gputest::maxDiff(run.out, below), 1e-6);
        EXPECT_FALSE(run.listedAfter);
    }
}

// ---- class names of stored flares ---------------------------------------------------

TEST_F(FlareGroups, PresetRoundTripKeepsTheClasses)
{
    TNode flare;
    flare.adoptChild(new GGroupOnRay);
    flare.adoptChild(new GGroupOnXY);
    // Nested one level down, so the round trip has to recurse and not just handle the direct
    // children.
    flare.childNodes().at(0)->adoptChild(new GFlareEleNodeMaxBtwChldrn);
    const QVariantMap preset = flare.preset();
    // Children are stored as a list, in the order of adoption, and the checks below rely on that
    // order.
    const QVariantList children = preset.value("_children_").toList();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0).toMap().value("className").toString(), "GGroupOnRay");
    EXPECT_EQ(children.at(1).toMap().value("className").toString(), "GGroupOnXY");

    TNode restored;
    restored.setPreset(preset);
    ASSERT_EQ(restored.childCount(), 2);
    // Asks the meta object for the type that was really created. A plain TNode that merely carried
    // the stored name as a parameter would fail here.
    EXPECT_STREQ(restored.childNodes().at(0)->metaObject()->className(), "GGroupOnRay");
    EXPECT_STREQ(restored.childNodes().at(1)->metaObject()->className(), "GGroupOnXY");
    ASSERT_EQ(restored.childNodes().at(0)->childCount(), 1);
    EXPECT_EQ(restored.childNodes().at(0)->childNodes().at(0)->className(), "GFlareEleNodeMaxBtwChldrn");
}

#include "test_groups.moc"
