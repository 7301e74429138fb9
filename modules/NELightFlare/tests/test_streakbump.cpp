// The bump streak combo: the maps its forms hand to their sub-renderers,
// the two rays of the smooth form, and the blend state it leaves.
#include "FlareTestSupport.h"
#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2EleNodeSubVer2Worker.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderStreakBumpCombo.h"
#include "V2RenderStreakBumpSharp.h"
#include "V2RenderStreakBumpSmooth.h"

#include <QOpenGLShaderProgram>

#include <cmath>
#include <functional>

namespace {

using LightFlare::Map;

// Starts from a newly created layer's own defaults each time, so no change leaks from one call to
// the next. The factory has to know the class name, which is why the fixture below registers the
// layers first.
Map layerParams(const Map& changes = {})
{
    std::unique_ptr<TEBase> node(TEFactory::create("V2StreakBumpCombo"));
    Map params = node->params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

class StreakBump : public gputest::GpuTest
{
protected:
    // Runs once before the first test of the suite, whereas the per-test set-up of the base class
    // stays as it is.
    static void SetUpTestSuite() { flaretest::registerLayers(); }
};

TEST_F(StreakBump, LayerDefaults)
{
    const Map params = layerParams();
    EXPECT_EQ(params.value("text").toString(), "Streak with Bump Combo");
    // The stored type is checked as well as the value, because toInt would accept a float or a
    // string too.
    EXPECT_EQ(params.value("streakbumpcomboboxcurrentindex").userType(), int(QMetaType::Int));
    EXPECT_EQ(params.value("streakbumpcomboboxcurrentindex").toInt(), 0);
    EXPECT_EQ(params.value("scaleToSpriteBump").toFloat(), 0.5f);
    EXPECT_EQ(params.value("scaleToSprite").toFloat(), 0.5f) << "the common defaults stay";
}

TEST_F(StreakBump, MapsHandedToTheSubRenderers)
{
    using Step = std::function<Map(const Map&)>;
    // The steps repeat the hand-over in two stages: formMap first prepares the map for the form, 0
    // for sharp and 1 for smooth, and the sharp or smooth renderer then derives the map of its
    // part from that result. Testing a part on the raw layer map would miss what formMap wrote.
    const Step sharp = [](const Map& m) { return V2RenderStreakBumpCombo::formMap(m, 0); };
    const Step smooth = [](const Map& m) { return V2RenderStreakBumpCombo::formMap(m, 1); };
    const Step streak = [&](const Map& m) { return V2RenderStreakBumpSharp::streakMap(sharp(m)); };
    const Step bump = [&](const Map& m) { return V2RenderStreakBumpSharp::bumpMap(sharp(m)); };
    const Step burst = [&](const Map& m) { return V2RenderStreakBumpSmooth::starBurstMap(smooth(m)); };
    // The inner fraction is 1 / (1 + 99 x 0.01024), about 0.497, before it is converted to the
    // scale the aspect parameter uses.
    const float g = LightFlare::cal_aspectGUIMeaning_fromCorrectMeaning(1.f / (1.f + 99.f * std::pow(0.4f, 5.f)));
    // The C++ type of each expected value counts, since the loop compares QVariant types. 0.95f
    // demands a float, 0 an int, true a bool and 0.5 x 1.3 a double, so adding or dropping an f
    // suffix changes what a row tests. In the bump scale row the layer's default bump scale 0.5
    // enters: 0.5 x 0.4 x 0.8 = 0.16.
    const struct
    {
        const char* what;
        Step step;
        Map changes;
        const char* key;
        QVariant expected;
    } rows[] = {
        {"sharp kl", sharp, {}, "kl", 4.5f},
        {"sharp kq", sharp, {}, "kq", 2.f},
        {"sharp bump aspect", sharp, {}, "aspectRatioBump", -0.5f},
        {"smooth gap", smooth, {{"scaleToSpriteBump", 0.7f}}, "angleGap_subRays", 0.7f},
        {"smooth a", smooth, {}, "a", 0.1f},
        {"smooth b", smooth, {}, "b", 0.12f},
        {"smooth fan", smooth, {}, "fanWidth", 1.f},
        {"streak aspect", streak, {}, "aspectRatio", g},
        {"streak inner length", streak, {}, "aTriangleAt1", 0.06f},
        {"streak outer length", streak, {}, "aTriangleAt0", 0.95f},
        {"streak height", streak, {}, "bTriangleAt1", 0.01f},
        {"streak softness", streak, {{"gaussianSigmaRelative", 0.3f}}, "gaussianSigmaRelative", 0.f},
        {"streak blending", streak, {}, "blendOptionWithinOut", 0},
        {"streak fall-off", streak, {}, "kq", 2.f},
        {"bump scale", bump, {{"scaleToSprite", 0.8f}}, "scaleToSprite", float(0.5 * 0.4) * 0.8f},
        {"bump scale 0", bump, {{"scaleToSpriteBump", 0.f}}, "scaleToSprite", 0.f},
        {"bump aspect", bump, {}, "aspectRatio", -0.5f},
        {"bump centre", bump, {}, "rCenter", 0.19f},
        {"bump kl", bump, {}, "kl_lastSegment", 4.5f},
        {"bump kq", bump, {}, "kq_lastSegment", 27.7f},
        {"bump softness", bump, {{"gaussianSigmaRelative", 0.3f}}, "gaussianSigmaRelative", 0.f},
        {"burst aspect 0", burst, {}, "aspectRatio", -0.47f},
        {"burst brightness", burst, {{"brightnessToSprite", 0.5f}}, "brightnessToSprite", 0.5 * 1.3},
        {"burst rays", burst, {}, "spikeNum", 2.f},
        {"burst sets", burst, {}, "subrayNumPerPrimaryAxis", 1.f},
        {"burst gap default", burst, {}, "angleGap_subRays", 0.5f * 1.6f + 0.8f},
        {"burst gap 0", burst, {{"scaleToSpriteBump", 0.f}}, "angleGap_subRays", 0.8f},
        {"burst softness", burst, {{"gaussianSigmaRelative", 0.3f}}, "gaussianSigmaRelative", 0.3f},
        {"burst background softness", burst, {{"gaussianSigmaRelative", 0.3f}}, "sigmaRelativePolygonBackground", 0.3f},
        {"burst case", burst, {}, "StreakBumpSmoothCase", true},
        {"burst blending", burst, {}, "blendOptionWithinOut", 0},
        {"burst kq", burst, {}, "kq", 27.7f},
        {"burst join", burst, {}, "smoothKRatio_At0", 2.91f},
        {"burst a", burst, {}, "a", 0.1f},
    };
    for (const auto& row : rows) {
        const Map out = row.step(layerParams(row.changes));
        const QVariant got = out.value(row.key);
        // A missing key gives an invalid QVariant, whose type already differs here, so it cannot
        // pass as a zero.
        EXPECT_EQ(got.userType(), row.expected.userType()) << row.what;
        // Only floats get a tolerance; ints, bools and doubles go through QVariant's own
        // comparison.
        if (row.expected.userType() == QMetaType::Float)
            EXPECT_NEAR(got.toFloat(), row.expected.toFloat(), 1e-5) << row.what;
        else
            EXPECT_EQ(got, row.expected) << row.what;
    }
    // An aspect of 0.5 comes out of the smooth squeeze at about 0.303.
    EXPECT_NEAR(burst(layerParams({{"aspectRatio", 0.5f}})).value("aspectRatio").toFloat(), 0.303f, 1e-3);
}

float uniformAt(const char* name)
{
    // Reads back what the last draw left in the shader. This relies on GLProg returning the same
    // program for the same pair of shader paths, so the renderer must have drawn before the call.
    GLProg prog(LFEdition::layers().shaderPath("lightflarestarburst.frag"),
                LFEdition::layers().shaderPath("lightflareelementdraw.vert"));
    const GLuint id = prog.program()->programId();
    // OpenGL leaves the variable untouched when the uniform does not exist, so -1 marks a failed
    // lookup, which matters for the ray whose expected angle is 0.
    GLfloat value = -1.f;
    GLProg::funcs()->glGetUniformfv(id, GLProg::funcs()->glGetUniformLocation(id, name), &value);
    return value;
}

TEST_F(StreakBump, SmoothFormDrawsTwoNearlyOppositeRays)
{
    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    // The second value checks that the rays keep a small bend even when the bump scale is 0.
    for (float bumpScale : {0.5f, 0.f}) {
        SCOPED_TRACE(bumpScale);
        TSFbo image(flaretest::flat(300, 200, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        V2RenderStreakBumpCombo combo(LFEdition::layers());
        EXPECT_EQ(combo.renderElementFast(image,
                                          layerParams({{"streakbumpcomboboxcurrentindex", 1},
                                                       {"scaleToSpriteBump", bumpScale}}),
                                          group, 1.f),
                  "");
        GLint rays = 0;
        GLProg prog(LFEdition::layers().shaderPath("lightflarestarburst.frag"),
                    LFEdition::layers().shaderPath("lightflareelementdraw.vert"));
        const GLuint id = prog.program()->programId();
        // axisNum is an integer uniform, so it is read with the integer call and not through
        // uniformAt.
        f()->glGetUniformiv(id, f()->glGetUniformLocation(id, "axisNum"), &rays);
        EXPECT_EQ(rays, 2);
        EXPECT_EQ(uniformAt("axisArray[0]"), 0.f);
        // A bump scale of 0.5 gives 0.5 x 1.6 + 0.8 = 1.6 degrees, or 0.0279 radians, and puts the
        // second ray at about 3.1695; a scale of 0 leaves 0.8 degrees.
        const double turn = (bumpScale * 1.6 + 0.8) / 180.0 * M_PI;
        EXPECT_NEAR(uniformAt("axisArray[1]"), M_PI + turn, 1e-4);
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        // The rectangle covers columns 100 .. 199 and rows 80 .. 119 around the centre. Alpha
        // alone already brings the norm to 1.0 on an untouched black image, so the limit has to be
        // exceeded, not just reached.
        EXPECT_GT(cv::norm(image.dataToMat(CV_32FC4)(cv::Rect(100, 80, 100, 40)), cv::NORM_INF), 1.0)
            << "the burst is drawn";
    }
}

TEST_F(StreakBump, SharpFormDrawsAndOtherIndicesLeaveBlendingOff)
{
    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    TSFbo image(flaretest::flat(300, 200, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
    V2RenderStreakBumpCombo combo(LFEdition::layers());
    EXPECT_EQ(combo.renderElementFast(image, layerParams(), group, 1.f), "");
    const cv::Mat drawn = image.dataToMat(CV_32FC4);
    // Row 100, column 150 is the middle of the 300 x 200 image; the default index 0 selects the
    // sharp form.
    EXPECT_GT(drawn.at<cv::Vec4f>(100, 150)[0], 0.1f) << "the bump at the centre";
    EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));

    for (int index : {2, -1}) {
        // A grey start reveals both added light and an unwanted clear to black.
        TSFbo other(flaretest::flat(30, 20, cv::Scalar(0.2, 0.2, 0.2, 1)), GL_RGBA32F);
        // An index without a form is not an error: the result text stays empty, as after a
        // successful draw.
        EXPECT_EQ(combo.renderElementFast(other, layerParams({{"streakbumpcomboboxcurrentindex", index}}), group, 1.f),
                  "");
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND)) << index;
        EXPECT_FLOAT_EQ(other.dataToMat(CV_32FC4).at<cv::Vec4f>(10, 15)[0], 0.2f) << "nothing drawn";
    }

    TSFbo empty;
    // The cast is unchecked, so it holds only while the factory builds a V2EleNodeSubVer2Worker
    // under this name; the unique_ptr then owns the worker.
    std::unique_ptr<V2EleNodeSubVer2Worker> worker(
        static_cast<V2EleNodeSubVer2Worker*>(TEFactory::createWorker("V2StreakBumpCombo", 0, 0)));
    EXPECT_EQ(worker->renderLinearThisNode(empty, layerParams(), group), "inOut is empty");
}

} // namespace
