// The second-generation flare group on llvmpipe: its working size and map,
// the linear-light add against a CPU reference, the placement of the light
// alone, the map an element receives, and the sub-group.
#include "FlareNodeTestSupport.h"
#include "V2EleNodeSubVer2.h"
#include "V2EleNodeSubVer2Worker.h"
#include "V2GroupNodeSubVer2.h"
#include "V2GroupNodeSubVer2Worker.h"
#include "V2GroupRelativeToOnePxl.h"
#include "V2GroupRelativeToOnePxlWorker.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>

using flarenodetest::flat;
using flarenodetest::pixel;
using flarenodetest::runPass;
using flarenodetest::workersFor;

namespace {

// Every draw of a test element appends here, and the list outlives a single test, so the fixture
// clears it in SetUp; a test that draws twice has to clear it in between as well.
QList<QVariantMap> g_maps; // the group maps the test elements received

// An element whose light is "level" grey inside the columns [x0, x1) of its
// image; it records its group map and then changes its copy.
class TestLightElement : public V2EleNodeSubVer2
{
public:
    // The default x1 of 1 << 20 lies beyond the width of the images drawn here, so with the
    // worker's clamp an element given just a level lights every column.
    TestLightElement(float level, int x0 = 0, int x1 = 1 << 20)
    {
        defineParam<float>("level", level, true);
        defineParam<int>("x0", x0, true);
        defineParam<int>("x1", x1, true);
    }
    TImprocWorker* createImproc() override;
};

class TestLightElementWorker : public V2EleNodeSubVer2Worker
{
public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    // Swaps the buffer for an image of the same size made on the CPU. The group map is recorded
    // before "scale" is overwritten, so a 99 in a later element's record would mean that the
    // change had left this copy.
    QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap) override
    {
        g_maps << groupMap;
        groupMap.insert("scale", 99.f);
        const float v = elementMap.value("level").toFloat();
        cv::Mat light = flat(buffer.width(), buffer.height(), cv::Scalar(0, 0, 0, 1));
        // Both bounds are held to the width because colRange throws past the last column: in an
        // 80-pixel-wide buffer the default x1 of 1048576 becomes 80.
        const int x0 = std::min(elementMap.value("x0").toInt(), buffer.width());
        const int x1 = std::min(elementMap.value("x1").toInt(), buffer.width());
        light.colRange(x0, x1).setTo(cv::Scalar(v, v, v, 1));
        // Float storage keeps the level as given; eight bits would round 0.1 to 25/255 or 26/255.
        buffer = TSFbo(light, GL_RGBA32F);
        return QString();
    }
};

TImprocWorker* TestLightElement::createImproc()
{
    return new TestLightElementWorker(0, 0);
}

// sRGB decoding with the divisions folded into the constants: 1/12.92, 1/1.055 and 0.055/1.055. A
// value of 0.5 decodes to about 0.214.
float toLinear(float s)
{
    return s <= 0.04045f ? s * 0.0773993808f : std::pow(s * 0.94786729857f + 0.05213270142f, 2.4f);
}

// The inverse of toLinear, with 1/2.4 as exponent: 0.1 encodes to about 0.349. There is no clamp,
// so a linear sum above 1 stays above 1.
float toSrgb(float l)
{
    return l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 0.41666666666f) - 0.055f;
}

// The sum in linear light of light * brightness and the photo, in sRGB.
cv::Mat linearSum(const cv::Mat& photo, float light, float brightness)
{
    cv::Mat out = photo.clone();
    // With a photo value of 0.5, light 0.1 and brightness 2 the sum is 0.2 + 0.214 = 0.414, which
    // encodes to about 0.676. forEach may run in parallel, so the lambda writes to nothing but its
    // own pixel; alpha stays that of the photo.
    out.forEach<cv::Vec4f>([&](cv::Vec4f& p, const int*) {
        for (int c = 0; c < 3; ++c)
            p[c] = toSrgb(light * brightness + toLinear(p[c]));
    });
    return out;
}

// Alpha is dropped first, so a difference in coverage alone does not count.
double maxColourDiff(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat a3, b3;
    cv::cvtColor(a, a3, cv::COLOR_RGBA2RGB);
    cv::cvtColor(b, b3, cv::COLOR_RGBA2RGB);
    return gputest::maxDiff(a3, b3);
}

class V2Group : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        g_maps.clear();
        m_photo = gputest::photo("coffee.png", 4);
    }

    cv::Mat m_photo;
};

} // namespace

// One worker serves a large, a small and an empty buffer in that order, so anything it wrongly
// carried from one request to the next would show.
TEST_F(V2Group, WorkingSizeIsTakenPerRequest)
{
    V2GroupRelativeToOnePxl group;
    V2GroupRelativeToOnePxlWorker worker(0, 0);
    worker.takeParams(group.params());

    TSFbo large(QSize(4000, 3000), GL_RGBA16F);
    ASSERT_EQ(worker.doProc(large), QString());
    // The value is sqrt(10,000,000 / 12,000,000) for the 4000 x 3000 input. The sides become
    // 3651.48 and 2738.61, and the fractions are cut off, not rounded.
    EXPECT_FLOAT_EQ(worker.workingScale(), 0.9128709f);
    EXPECT_EQ(large.size(), QSize(3651, 2738));
    const QVariantMap map = worker.groupMap();
    EXPECT_EQ(map.size(), 13);
    EXPECT_FLOAT_EQ(map.value("imgWidth_sprite").toFloat(), 3651.f);
    EXPECT_FLOAT_EQ(map.value("imgHeight_sprite").toFloat(), 2738.f);
    // The centre is a fraction of the working size, not of the requested one: 0.75 and 0.18 are
    // the group's defaults, multiplied by the reduced sides.
    EXPECT_FLOAT_EQ(map.value("centerX_sprite").toFloat(), 0.75f * 3651.f);
    EXPECT_FLOAT_EQ(map.value("centerY_sprite").toFloat(), 0.18f * 2738.f);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        EXPECT_EQ(it.value().userType(), int(QMetaType::Float)) << it.key().toStdString();

    TSFbo small(QSize(1000, 750), GL_RGBA16F);
    ASSERT_EQ(worker.doProc(small), QString());
    EXPECT_EQ(small.size(), QSize(1000, 750)) << "a large image does not lower later small ones";
    EXPECT_EQ(worker.workingScale(), 1.f);
    EXPECT_FLOAT_EQ(worker.groupMap().value("imgWidth_sprite").toFloat(), 1000.f);
    EXPECT_LT(gputest::maxDiff(small.dataToMat(CV_32FC4), flat(1000, 750, cv::Scalar(0, 0, 0, 1))), 1e-6)
        << "the working buffer is opaque black";

    // These two sides straddle ten million pixels: 3162 squared is 9,998,244 and keeps its size,
    // 3163 squared is 10,004,569 and is reduced. Comparing the two booleans checks both outcomes
    // in one line.
    for (int side : {3162, 3163}) {
        V2GroupRelativeToOnePxlWorker fresh(0, 0);
        fresh.takeParams(group.params());
        TSFbo buffer(QSize(side, side), GL_R8);
        fresh.doProc(buffer);
        EXPECT_EQ(buffer.width() == side, side == 3162) << side;
    }

    // An empty buffer is refused with a message, and the map still has to hold the values of the
    // 1000 x 750 request.
    TSFbo empty;
    const QVariantMap before = worker.groupMap();
    EXPECT_EQ(worker.doProc(empty), "inOut is empty");
    EXPECT_EQ(worker.groupMap(), before);
}

// Without an element the working buffer stays black and adds nothing. The allowance of one 8-bit
// step leaves room for the trip to linear light and back.
TEST_F(V2Group, ChildlessGroupLeavesThePhoto)
{
    V2GroupRelativeToOnePxl group;
    const cv::Mat out = runPass(group, m_photo);
    EXPECT_LT(maxColourDiff(out, m_photo), 1.0 / 255.0);
}

TEST_F(V2Group, LinearLightSumAgainstReference)
{
    // A brightness of 2 tells whether the factor is applied to the light before the sum; at 1 a
    // misplaced factor would go unseen.
    for (float brightness : {1.f, 2.f}) {
        SCOPED_TRACE(brightness);
        V2GroupRelativeToOnePxl group;
        group.setbrightness(brightness);
        group.adoptChild(new TestLightElement(0.1f));
        const cv::Mat out = runPass(group, m_photo);
        EXPECT_LT(maxColourDiff(out, linearSum(m_photo, 0.1f, brightness)), 1.0 / 255.0);
    }
}

TEST_F(V2Group, OpacityAndSelectionDoNotTakePartInTheAdd)
{
    V2GroupRelativeToOnePxl plain;
    plain.adoptChild(new TestLightElement(0.1f));
    const cv::Mat reference = runPass(plain, m_photo);

    V2GroupRelativeToOnePxl selected;
    // The lowest opacity that still draws. If it scaled the light, the result would be almost the
    // bare photo and far from the reference.
    selected.setOpacity(0.005f);
    selected.setSelType(TNode::LUM);
    selected.adoptChild(new TestLightElement(0.1f));
    EXPECT_LT(maxColourDiff(runPass(selected, m_photo), reference), 1e-6);

    // Under the limit the pass must leave the target untouched, hence the exact comparison instead
    // of a tolerance.
    selected.setOpacity(0.004f);
    EXPECT_EQ(maxColourDiff(runPass(selected, m_photo), m_photo), 0.0) << "below 0.005 nothing is drawn";
}

TEST_F(V2Group, TranslateMovesOnlyTheFlare)
{
    const cv::Mat photo = m_photo(cv::Rect(0, 0, 80, 40)).clone();
    V2GroupRelativeToOnePxl group;
    // The shift is a fraction of the image: 0.25 of 80 columns is 20, so light drawn in columns 10
    // to 19 must appear in 30 to 39.
    group.setTranslate(QPointF(0.25, 0));
    group.adoptChild(new TestLightElement(0.5f, 10, 20));
    const cv::Mat out = runPass(group, photo);
    const cv::Mat lit = linearSum(photo, 0.5f, 1.f);
    for (int y : {5, 20, 35}) {
        // Column 15 is where the light was before the shift, so it catches a flare left behind or
        // drawn twice; 25 and 45 lie on either side of the moved band.
        for (int x : {5, 15, 25, 45, 70})
            EXPECT_LT(cv::norm(pixel(out, x, y) - pixel(photo, x, y), cv::NORM_INF), 1.0 / 255.0)
                << "the photo stays at " << x << ", " << y;
        for (int x : {32, 37})
            EXPECT_LT(std::abs(pixel(out, x, y)[0] - pixel(lit, x, y)[0]), 2.0 / 255.0)
                << "the light moved to " << x << ", " << y;
    }
}

TEST_F(V2Group, ElementsGetACopyOfTheGroupMapOrTheDefaults)
{
    // Drawn without a parent group, the element has to fall back on the static defaults, whose
    // 1000-wide image and centre at 100 have nothing to do with the photo.
    TestLightElement orphan(0.f);
    runPass(orphan, m_photo);
    ASSERT_EQ(g_maps.size(), 1);
    EXPECT_EQ(g_maps[0], V2GroupRelativeToOnePxlWorker::initialize_m_param_group());
    EXPECT_EQ(g_maps[0].size(), 13);
    EXPECT_FLOAT_EQ(g_maps[0].value("x_01_lightSource").toFloat(), 0.5f);
    EXPECT_FLOAT_EQ(g_maps[0].value("centerX_sprite").toFloat(), 100.f);
    EXPECT_FLOAT_EQ(g_maps[0].value("imgWidth_sprite").toFloat(), 1000.f);

    // The orphan's record must go, or the two group children would be counted as three.
    g_maps.clear();
    V2GroupRelativeToOnePxl group;
    group.setspriteScale(0.7f);
    group.adoptChild(new TestLightElement(0.f));
    group.adoptChild(new TestLightElement(0.f));
    // The worker is driven by hand here instead of through runPass, because its own group map is
    // read after the draw and compared with what the children got.
    std::unique_ptr<TNodeWorker> worker = workersFor(group);
    const TSFbo in(m_photo, GL_RGBA32F);
    TSFbo out = in.clone();
    QList<const TNodeWorker*> workers;
    worker->proc(in, out, workers);
    ASSERT_EQ(g_maps.size(), 2);
    EXPECT_FLOAT_EQ(g_maps[1].value("scale").toFloat(), 0.7f) << "the first element changed only its copy";
    EXPECT_EQ(g_maps[0], g_maps[1]);
    EXPECT_EQ(static_cast<V2GroupRelativeToOnePxlWorker*>(worker.get())->groupMap(), g_maps[0]);
}

TEST_F(V2Group, SubGroup)
{
    V2GroupNodeSubVer2 node;
    EXPECT_FALSE(node.params().contains("center")) << "the sub-group defines nothing of its own";
    V2GroupNodeSubVer2Worker worker(0, 0);
    worker.takeParams(node.params());
    EXPECT_EQ(worker.groupMap(), V2GroupRelativeToOnePxlWorker::initialize_m_param_group());

    // A coloured picture instead of an empty buffer: the sub-group must scale what it is handed,
    // where the outer group hands on opaque black.
    TSFbo large(flat(4000, 3000, cv::Scalar(0.25, 0.5, 0.75, 1)), GL_RGBA16F);
    ASSERT_EQ(worker.doProc(large), QString());
    EXPECT_EQ(large.size(), QSize(3651, 2738));
    EXPECT_FLOAT_EQ(worker.groupMap().value("imgWidth_sprite").toFloat(), 3651.f);
    EXPECT_FLOAT_EQ(worker.groupMap().value("imgHeight_sprite").toFloat(), 2738.f);
    EXPECT_NEAR(pixel(large.dataToMat(CV_32FC4), 100, 100)[2], 0.75f, 1e-3) << "the picture is kept";
    TSFbo small(QSize(1000, 750), GL_RGBA16F);
    worker.doProc(small);
    EXPECT_EQ(small.size(), QSize(1000, 750));
    for (int side : {3162, 3163}) {
        V2GroupNodeSubVer2Worker fresh(0, 0);
        TSFbo buffer(QSize(side, side), GL_R8);
        fresh.doProc(buffer);
        EXPECT_EQ(buffer.width() == side, side == 3162) << side;
    }

    // selType 0 blends the processed image itself, by blend mode and opacity.
    node.setBlendMode(TNode::Normal);
    // Normal blending at one half gives 0.5 * 0.6 + 0.5 * 0.2 = 0.4.
    node.setOpacity(0.5f);
    const cv::Mat below = flat(40, 20, cv::Scalar(0.2, 0.2, 0.2, 1));
    const TSFbo processed(flat(40, 20, cv::Scalar(0.6, 0.6, 0.6, 1)), GL_RGBA32F);
    V2GroupNodeSubVer2Worker blender(0, 0);
    blender.takeParams(node.params());
    TSFbo out(below, GL_RGBA32F);
    blender.postProc(processed, out);
    EXPECT_NEAR(pixel(out.dataToMat(CV_32FC4), 7, 7)[0], 0.4f, 1e-3);

    node.setOpacity(0.004f);
    // The parameters are handed over again so that the worker blends with the new opacity and not
    // with the 0.5 it took before.
    blender.takeParams(node.params());
    TSFbo untouched(below, GL_RGBA32F);
    blender.postProc(processed, untouched);
    EXPECT_EQ(gputest::maxDiff(untouched.dataToMat(CV_32FC4), below), 0.0);
}

TEST_F(V2Group, PreviewScaleKeepsTheLightInPlace)
{
    // A low-resolution preview hands over images of scale 0.5.
    for (int blendMode : {int(TNode::LinearDodge), int(TNode::Normal)}) {
        SCOPED_TRACE(blendMode);
        V2GroupRelativeToOnePxl group;
        group.setBlendMode(blendMode);
        group.adoptChild(new TestLightElement(0.3f));
        std::unique_ptr<TNodeWorker> worker = workersFor(group);
        TSFbo in(m_photo, GL_RGBA32F);
        in.setScale(0.5f);
        TSFbo out = in.clone();
        QList<const TNodeWorker*> workers;
        worker->proc(in, out, workers);
        const cv::Mat result = out.dataToMat(CV_32FC4);
        const cv::Mat lit = linearSum(m_photo, 0.3f, 1.f);
        // Two opposite corners are probed because light placed by the wrong scale could still
        // cover one of them while missing the other.
        for (cv::Point p : {cv::Point(5, 5), cv::Point(m_photo.cols - 5, m_photo.rows - 5)}) {
            // Normal blending is expected to put the element's 0.3 in place unconverted, whereas
            // the add goes through linear light and back.
            const float expected = blendMode == TNode::Normal ? 0.3f : pixel(lit, p.x, p.y)[0];
            EXPECT_NEAR(pixel(result, p.x, p.y)[0], expected, 2.0 / 255.0) << "the light covers the image at " << p;
        }
    }
}
