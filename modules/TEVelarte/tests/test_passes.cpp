// The painterly pass factory and the filter, colour and tone passes on a GL
// context, each against a small CPU reference or a property the passes
// promise (flat images, identities, inverse conversions).
#include "GLTestContext.h"
#include "HSLAdjustPass.h"
#include "LogRecorder.h"
#include "GLCache.h"
#include "PainterPass.h"
#include "TSFbo.h"
#include "TVelarteWorker.h"
#include "VelartePassFactory.h"

#include <QMatrix4x4>
#include <QStringList>
#include <QVector2D>
#include <QVector4D>
#include <gtest/gtest.h>
#include <memory>
#include <opencv2/core.hpp>
#include <typeinfo>

namespace {

using PassPtr = std::unique_ptr<RenderPass>;

// Runs one pass at a time: a test makes the pass, binds its input textures, sets uniforms, renders
// into a float target and checks the read-back matrix on the CPU. Where passes are chained, the
// result goes through image() again to become the next input.
class PassTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test makes GL calls without a
    // valid context.
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    // Takes ownership of the raw pointer the factory returns. The check is EXPECT because the
    // ASSERT macros return without a value and cannot stand in a function that returns one.
    // Callers dereference the result straight away, so the key must be one the factory knows.
    static PassPtr make(const char* key)
    {
        PassPtr pass(VelartePassFactory().create(key));
        EXPECT_TRUE(pass) << key;
        return pass;
    }
    // 32-bit float texels keep the inputs free of 8-bit rounding, which the tolerances down to
    // 1e-6 rely on.
    static TSFbo image(const cv::Mat& rgba) { return TSFbo(rgba, GL_RGBA32F); }
    // The pass receives only the texture number, so the source must stay alive until the pass has
    // rendered. That is why the tests keep their inputs in named locals instead of passing
    // temporaries.
    static void bind(RenderPass& pass, const char* sampler, const TSFbo& source, int unit)
    {
        pass.setResource(sampler, "2D", int(source.texture()), unit, GL_LINEAR, GL_MIRRORED_REPEAT);
    }
    // Uniform values go to the currently bound program, hence the bind around the call. T picks
    // the Qt overload: a float uniform needs 1.f, since a plain 1 would be sent as an integer,
    // which GL rejects for a float. Values stay in the program between renders.
    template <typename T>
    static void uniform(RenderPass& pass, const char* name, const T& value)
    {
        pass.program.bind();
        pass.program.setUniformValue(name, value);
        pass.program.release();
    }
    // The vertex data is set for the same size as the target before drawing, and the result comes
    // back as unclamped floats, so values outside 0..1 and NaN remain visible to the checks.
    static cv::Mat render(RenderPass& pass, const QSize& size)
    {
        TSFbo target(size, GL_RGBA32F);
        pass.setVBO(size);
        pass.render(size, target);
        return target.dataToMat(CV_32FC4);
    }
    static cv::Mat flat(int side, const cv::Scalar& rgba) { return cv::Mat(side, side, CV_32FC4, rgba); }
    // The fixed seed gives the same image on each run. Alpha is random too, so a four-channel
    // comparison also notices a pass that changes alpha.
    static cv::Mat noise(int side, int seed)
    {
        cv::Mat m(side, side, CV_32FC4);
        cv::RNG rng(seed);
        rng.fill(m, cv::RNG::UNIFORM, 0.f, 1.f);
        return m;
    }
    // Largest absolute difference of a single sample, not an average, so one wrong pixel is enough
    // to fail. With channels = 3 the alpha channel is left out. Both images need the same size and
    // type.
    static double maxDiff(const cv::Mat& a, const cv::Mat& b, int channels = 4)
    {
        std::vector<cv::Mat> ca, cb;
        cv::split(a, ca);
        cv::split(b, cb);
        double worst = 0;
        for (int c = 0; c < channels; ++c)
            worst = std::max(worst, cv::norm(ca[c], cb[c], cv::NORM_INF));
        return worst;
    }
    // Takes x before y, while cv::Mat::at takes the row first; the swap happens here.
    static cv::Vec4f at(const cv::Mat& m, int x, int y) { return m.at<cv::Vec4f>(y, x); }

    // As a fixture member the context outlives the locals of a test body, so passes and
    // framebuffers are destroyed while it still exists.
    zvtest::GLTestContext m_gl;
};

} // namespace

TEST_F(PassTest, FactoryMakesEveryPassAndNothingElse)
{
    const QStringList keys = VelartePassFactory::keys();
    // Compares order as well as content: a pass added, renamed or moved in the factory has to be
    // changed here too.
    EXPECT_EQ(keys, (QStringList{"Sst", "Gauss", "Tfm", "LIC", "RGB2Lab", "Lab2RGB", "SepGauss", "DiffGauss",
                                 "FlowBilateral", "Painter", "HSLAdjust", "Texturizer", "RenderTexture", "Vignette",
                                 "BasicAdjust"}));
    // Every uniform the passes' inputs name has a location (inputs the
    // shaders declare but never read are not listed).
    const QMap<QString, QStringList> inputs = {
        {"Sst", {"tex_img", "imgSize"}},
        {"Gauss", {"tex_img", "imgSize", "pass"}},
        {"Tfm", {"img"}},
        {"LIC", {"imnoise", "tfm", "sigma", "imgSize"}},
        {"RGB2Lab", {"tex_img"}},
        {"Lab2RGB", {"tex_img"}},
        {"SepGauss", {"img", "imageSize", "radius", "isVertical"}},
        {"DiffGauss", {"imgE", "imgR"}},
        {"FlowBilateral", {"img", "tfm", "img_size", "sigma_d", "sigma_r", "pass"}},
        {"Painter", {"tex_stroke_info", "tex_dir", "batch", "brushnum_per_batch", "brushsetNum", "texPos",
                     "texRotated", "imageScale", "brushScale", "strokeSize", "strokeRotation", "strokeRotationJitter",
                     "revealSize", "revealSpread", "revealCenter", "tex_image", "tex_normal", "normalScale",
                     "strokeBalance", "strokeAbstract", "strokeTransparent", "strokeColorJitter", "light", "lightdir"}},
        {"HSLAdjust", {"textureMap", "inputUnit1", "inputUnit2", "hslCoeff1", "hslCoeff2", "overallCoeff"}},
        {"Texturizer", {"tex_img", "tex_tex", "imgSize", "texSize", "texStength", "lightdir"}},
        {"RenderTexture", {"tex_img", "offset", "scale"}},
        {"Vignette", {"inputTexture0", "center", "vpower", "amin", "amax", "amount", "selectedColor"}},
        {"BasicAdjust", {"src", "src_s", "exposure", "contrast", "highlight", "shadow"}},
    };
    for (const QString& key : keys) {
        PassPtr pass(VelartePassFactory().create(key));
        ASSERT_TRUE(pass) << key.toStdString();
        // A key without an entry in the map yields an empty list and so checks no names; a new
        // pass needs its own entry above. A location of -1 means the linked program has no active
        // uniform of that name.
        for (const QString& name : inputs.value(key))
            EXPECT_GE(pass->program.uniformLocation(name), 0) << key.toStdString() << " " << name.toStdString();
    }
    // These two keys must give the derived classes, because other code calls members the base
    // class does not offer. The temporary pointer deletes the pass at the end of the statement.
    EXPECT_TRUE(dynamic_cast<PainterPass*>(PassPtr(VelartePassFactory().create("Painter")).get()));
    EXPECT_TRUE(dynamic_cast<HSLAdjustPass*>(PassPtr(VelartePassFactory().create("HSLAdjust")).get()));

    // Clearing first and recording around the one call alone means the single message counted
    // below can only come from the failed lookup.
    zvtest::LogRecorder::clear();
    zvtest::LogRecorder::install();
    // Differs from the valid key "Sst" only in its first letter, so this also pins that keys are
    // case-sensitive.
    RenderPass* unknown = VelartePassFactory().create("sst");
    zvtest::LogRecorder::uninstall();
    EXPECT_EQ(unknown, nullptr);
    const QStringList messages = zvtest::LogRecorder::lines();
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("no such pass")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("sst"));
}

TEST_F(PassTest, FlatImageHasNoStructure)
{
    const QSize size(16, 16);
    const TSFbo colour = image(flat(16, {0.3, 0.5, 0.7, 1.0}));
    PassPtr sst = make("Sst");
    bind(*sst, "tex_img", colour, 0);
    uniform(*sst, "imgSize", QVector2D(16, 16));
    const cv::Mat tensor = render(*sst, size);
    // Without brightness changes all derivatives vanish, and so does the tensor built from them.
    EXPECT_LT(maxDiff(tensor, flat(16, {0, 0, 0, 0})), 1e-6);

    PassPtr tfm = make("Tfm");
    const TSFbo tensorImage = image(tensor);
    bind(*tfm, "img", tensorImage, 0);
    // A zero tensor has no direction of its own. The pass must then answer with the fixed tangent
    // (0, 1) and magnitude 0, not with a division by zero.
    EXPECT_LT(maxDiff(render(*tfm, size), flat(16, {0, 1, 0, 0})), 1e-6);

    PassPtr dog = make("DiffGauss");
    bind(*dog, "imgE", colour, 0);
    bind(*dog, "imgR", colour, 1);
    // The same image on both inputs makes the difference zero, for which the pass gives a grey of
    // 0.98, not 1, with alpha 1.
    EXPECT_LT(maxDiff(render(*dog, size), flat(16, {0.98, 0.98, 0.98, 1})), 1e-6);

    const TSFbo constant = image(flat(16, {0.2, 0.4, 0.6, 0.8}));
    PassPtr gauss = make("Gauss");
    bind(*gauss, "tex_img", constant, 0);
    uniform(*gauss, "imgSize", QVector2D(16, 16));
    uniform(*gauss, "pass", 1.f);
    // Any weighted mean of a constant is that constant, also at the border, where mirrored lookups
    // read the same value. Alpha 0.8 must survive like the colours.
    EXPECT_LT(maxDiff(render(*gauss, size), flat(16, {0.2, 0.4, 0.6, 0.8})), 1e-5) << "weights sum to 1";
}

TEST_F(PassTest, TangentRunsAlongEdges)
{
    struct Case
    {
        const char* name;
        bool vertical; // brightness changes along x
        cv::Vec2f tangent;
    };
    // The sign is part of the expectation: the horizontal edge gives (-1, 0), not (1, 0), although
    // both run along the edge.
    for (const Case& c : {Case{"vertical edge", true, {0.f, 1.f}}, Case{"horizontal edge", false, {-1.f, 0.f}}}) {
        cv::Mat edge = flat(16, {0, 0, 0, 1});
        if (c.vertical)
            edge.colRange(8, 16).setTo(cv::Scalar(1, 1, 1, 1));
        else
            edge.rowRange(8, 16).setTo(cv::Scalar(1, 1, 1, 1));
        const TSFbo input = image(edge);
        PassPtr sst = make("Sst");
        bind(*sst, "tex_img", input, 0);
        uniform(*sst, "imgSize", QVector2D(16, 16));
        const TSFbo tensor = image(render(*sst, QSize(16, 16)));
        PassPtr tfm = make("Tfm");
        bind(*tfm, "img", tensor, 0);
        // The step lies between pixels 7 and 8, so (8, 8) is next to the edge in both cases and
        // sees a gradient.
        const cv::Vec4f flow = at(render(*tfm, QSize(16, 16)), 8, 8);
        EXPECT_NEAR(flow[0], c.tangent[0], 1e-5) << c.name;
        EXPECT_NEAR(flow[1], c.tangent[1], 1e-5) << c.name;
        // The flat-image fallback is also (0, 1), the very tangent expected for the vertical edge.
        // Only a magnitude above zero shows that the direction was really computed.
        EXPECT_GT(flow[3], 0.1f) << c.name << ": gradient magnitude";
    }
}

TEST_F(PassTest, SeparableGaussianMatchesItsWeights)
{
    const cv::Mat source = noise(16, 3);
    const TSFbo input = image(source);
    PassPtr pass = make("SepGauss");
    bind(*pass, "img", input, 0);
    uniform(*pass, "imageSize", QVector2D(16, 16));
    uniform(*pass, "radius", 1.f);
    // 0 filters along x, so the reference below needs samples of row 5 only. The noise differs
    // from row to row, so filtering along y would not match.
    uniform(*pass, "isVertical", 0.f);
    const cv::Mat out = render(*pass, QSize(16, 16));
    // radius 1 reads two pixels on each side.
    const float w1 = std::exp(-0.5f), w2 = std::exp(-2.f);
    // Stays two pixels from each side, so x - 2 and x + 2 lie within 0..15 and the reference needs
    // no border rule.
    for (int x = 2; x < 14; ++x) {
        // The weights are exp(-d * d / 2): 1, about 0.607 and about 0.135 for distances 0, 1 and
        // 2. Dividing by their sum, about 2.484, normalises them.
        const cv::Vec4f expected = (at(source, x, 5) + w1 * (at(source, x - 1, 5) + at(source, x + 1, 5))
                                    + w2 * (at(source, x - 2, 5) + at(source, x + 2, 5)))
                                   / (1.f + 2.f * w1 + 2.f * w2);
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_NEAR(at(out, x, 5)[ch], expected[ch], 1e-4) << x;
    }
}

TEST_F(PassTest, SmudgeFollowsTheFlow)
{
    // Stripes along y (changing along x): a flow along y keeps them, a flow
    // along x smears them.
    cv::Mat stripes(32, 32, CV_32FC4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.at<cv::Vec4f>(y, x) = x % 2 ? cv::Vec4f(1, 1, 1, 1) : cv::Vec4f(0, 0, 0, 1);
    const TSFbo input = image(stripes);
    // Smears the stripes along one constant tangent; the flow image lives until the render inside
    // has finished.
    const auto smudged = [&](cv::Vec2f tangent) {
        const TSFbo flow = image(cv::Mat(32, 32, CV_32FC4, cv::Scalar(tangent[0], tangent[1], 0, 0)));
        PassPtr lic = make("LIC");
        bind(*lic, "tfm", flow, 1);
        bind(*lic, "imnoise", input, 0);
        uniform(*lic, "imgSize", QVector2D(32, 32));
        uniform(*lic, "sigma", 3.f);
        return render(*lic, QSize(32, 32));
    };
    EXPECT_LT(maxDiff(smudged({0.f, 1.f}), stripes, 3), 1e-4);
    cv::Scalar mean, deviation;
    // reshape(1) puts all four channels into one, so alpha counts as well. With alpha 1 the sharp
    // stripes deviate by about 0.48, and stripes smeared fully to 0.5 by about 0.22; the limit of
    // 0.3 lies between.
    cv::meanStdDev(smudged({1.f, 0.f}).reshape(1), mean, deviation);
    EXPECT_LT(deviation[0], 0.3) << "the stripes are smeared towards grey";
}

TEST_F(PassTest, IdentitiesOfTheColourAndTonePasses)
{
    const QSize size(16, 16);
    const cv::Mat source = noise(16, 7);
    const TSFbo input = image(source);
    // The copy pass writes alpha 1 whatever its input holds, so it is compared with an opaque
    // version of the noise.
    cv::Mat opaque = source.clone();
    opaque.forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 1.f; });

    PassPtr copy = make("RenderTexture");
    bind(*copy, "tex_img", input, 0);
    uniform(*copy, "offset", QVector2D(0, 0));
    uniform(*copy, "scale", QVector2D(1, 1));
    EXPECT_LT(maxDiff(render(*copy, size), opaque), 1e-5) << "copy with alpha 1";

    PassPtr tone = make("BasicAdjust");
    // Both inputs get the same image, so with all four amounts at 0 nothing may differ from the
    // source.
    bind(*tone, "src", input, 1);
    bind(*tone, "src_s", input, 0);
    for (const char* name : {"exposure", "contrast", "highlight", "shadow"})
        uniform(*tone, name, 0.f);
    EXPECT_LT(maxDiff(render(*tone, size), source), 1e-4) << "neutral tone adjustment";

    PassPtr vignette = make("Vignette");
    bind(*vignette, "inputTexture0", input, 2);
    uniform(*vignette, "center", QVector2D(0.5f, 0.5f));
    uniform(*vignette, "vpower", 2.f);
    uniform(*vignette, "amin", -0.05f);
    uniform(*vignette, "amax", 4.05f);
    uniform(*vignette, "amount", 0.f);
    uniform(*vignette, "selectedColor", QVector4D(0, 0, 0, 1));
    EXPECT_LT(maxDiff(render(*vignette, size), source), 1e-6) << "amount 0";

    // A flat canvas gives the normal (0, 0, 1): the painting is unchanged.
    const TSFbo canvas = image(flat(8, {0.5, 0.5, 0.5, 1}));
    PassPtr relief = make("Texturizer");
    bind(*relief, "tex_img", input, 0);
    // Set directly because bind() would mirror the texture at its edges, while the canvas is to
    // repeat.
    relief->setResource("tex_tex", "2D", int(canvas.texture()), 1, GL_LINEAR, GL_REPEAT);
    uniform(*relief, "imgSize", QVector2D(16, 16));
    uniform(*relief, "texSize", QVector2D(8, 8));
    uniform(*relief, "texStength", 1.f);
    uniform(*relief, "lightdir", QVector2D(0.5f, -0.5f));
    EXPECT_LT(maxDiff(render(*relief, size), source), 1e-5);

    // A relief far past the horizon stays finite (the root's argument is clamped).
    const TSFbo rough = image(noise(8, 9));
    // Replaces only the canvas under the same sampler name; the painting, sizes and light
    // direction set above stay in force for the second render.
    relief->setResource("tex_tex", "2D", int(rough.texture()), 1, GL_LINEAR, GL_REPEAT);
    uniform(*relief, "texStength", 50.f);
    const cv::Mat lit = render(*relief, size);
    EXPECT_TRUE(cv::checkRange(lit)) << "no NaN";
    // Slopes past the horizon lie flat: those facing the light stay lit.
    EXPECT_GT(cv::mean(lit)[0], 0.05);
}

TEST_F(PassTest, LabConversionsAreInverse)
{
    const QSize size(16, 16);
    cv::Mat colours = noise(16, 11);
    // White and black are the fixed points checked by value. The index here is (row, column), so
    // (0, 1) is the pixel read back below as x = 1, y = 0.
    colours.at<cv::Vec4f>(0, 0) = {1, 1, 1, 1};
    colours.at<cv::Vec4f>(0, 1) = {0, 0, 0, 1};
    const TSFbo input = image(colours);
    PassPtr toLab = make("RGB2Lab");
    bind(*toLab, "tex_img", input, 0);
    const cv::Mat lab = render(*toLab, size);
    // Lightness is scaled to 0..1 and the two colour axes are shifted so that neutral sits at 0.5,
    // which lets all three fit an ordinary texture range.
    EXPECT_NEAR(at(lab, 0, 0)[0], 1.f, 2e-3);
    EXPECT_NEAR(at(lab, 0, 0)[1], 0.5f, 2e-3);
    EXPECT_NEAR(at(lab, 0, 0)[2], 0.5f, 2e-3);
    EXPECT_NEAR(at(lab, 1, 0)[0], 0.f, 1e-4);
    EXPECT_NEAR(at(lab, 1, 0)[1], 0.5f, 1e-4);

    const TSFbo labImage = image(lab);
    PassPtr toRgb = make("Lab2RGB");
    bind(*toRgb, "tex_img", labImage, 0);
    // Only the colours have to survive the round trip; alpha is not compared.
    EXPECT_LT(maxDiff(render(*toRgb, size), colours, 3), 3e-3);
}

TEST_F(PassTest, HueBandsOverlapToOne)
{
    struct Case
    {
        float hue;
        std::array<float, 8> weights;
    };
    // The values fit a linear cross-fade between neighbouring centres. With bands 1 and 2 centred
    // on 40 and 60, hue 45 is a quarter of the way, giving 0.75 and 0.25. Hue 350 checks the
    // wrap-around, where the last band shares with the first.
    const Case cases[] = {
        {0.f, {1, 0, 0, 0, 0, 0, 0, 0}},       {20.f, {0.5f, 0.5f, 0, 0, 0, 0, 0, 0}},
        {45.f, {0, 0.75f, 0.25f, 0, 0, 0, 0, 0}}, {350.f, {0.75f, 0, 0, 0, 0, 0, 0, 0.25f}},
        {275.f, {0, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const std::array<float, 8> w = HSLAdjustPass::bandWeights(c.hue);
        for (int b = 0; b < 8; ++b)
            EXPECT_NEAR(w[b], c.weights[b], 1e-5) << c.hue << " band " << b;
    }
    // Walks the hue in steps of one mask texel. A sum other than 1 would make hues between two
    // bands react more or less strongly than those at a band's centre.
    for (int j = 0; j < HSLAdjustPass::maskTexels; ++j) {
        const std::array<float, 8> w = HSLAdjustPass::bandWeights(j * 360.f / HSLAdjustPass::maskTexels);
        float sum = 0;
        for (float v : w)
            sum += v;
        ASSERT_NEAR(sum, 1.f, 1e-4) << j;
    }
}

TEST_F(PassTest, NeutralHslKeepsHueAndLightnessAndGrey)
{
    cv::Mat colours = noise(16, 5);
    colours.at<cv::Vec4f>(3, 3) = {0.5f, 0.5f, 0.5f, 1.f};
    const TSFbo input = image(colours);
    PassPtr pass = make("HSLAdjust");
    // Must come before the render: the test itself supplies only textureMap and never sets
    // inputUnit1 or inputUnit2.
    pass->preprocess(0);
    bind(*pass, "textureMap", input, 2);
    QMatrix4x4 redSaturation;
    // A default QMatrix4x4 is the identity, so without the fill its diagonal would act as further
    // coefficients.
    redSaturation.fill(0.f);
    redSaturation(0, 1) = 1.f; // row 0 (red), saturation column
    uniform(*pass, "hslCoeff1", redSaturation);
    QMatrix4x4 zero;
    zero.fill(0.f);
    uniform(*pass, "hslCoeff2", zero);
    uniform(*pass, "overallCoeff", QVector4D(0, 0, 0, 0));
    const cv::Mat out = render(*pass, QSize(16, 16));
    // Grey has no saturation to scale, so even a full saturation change in the red band must leave
    // it as it was.
    const cv::Vec4f grey = at(out, 3, 3);
    EXPECT_NEAR(grey[0], 0.5f, 1e-3);
    EXPECT_NEAR(grey[1], 0.5f, 1e-3);
    EXPECT_NEAR(grey[2], 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(grey[3], 1.f);
}

TEST_F(PassTest, WorkerOwnsEveryPassAndReleasesItsCacheEntries)
{
    auto worker = std::make_unique<TVelarteWorker>("TVelarte", 1, 0);
    EXPECT_EQ(TVelarteWorker::passNames.size(), 15);
    ASSERT_EQ(worker->passMap.size(), 15);
    // value() gives null for a missing key, so this catches both a pass that was not made and a
    // name that differs between the list and the map.
    for (const QString& key : TVelarteWorker::passNames)
        EXPECT_NE(worker->passMap.value(key), nullptr) << key.toStdString();
    EXPECT_TRUE(dynamic_cast<PainterPass*>(worker->passMap.value("Painter")));

    // The next worker finds none of its predecessor's results.
    TSFbo cached(QSize(4, 4), GL_RGBA8);
    // The lookup after the worker's end uses this same number, so the entry would be found if it
    // were still there.
    cached.setUid(77);
    for (const QString& key : {TVelarteWorker::preprocessingCacheKey, TVelarteWorker::basicAdjustmentCacheKey,
                               TVelarteWorker::paintingCacheKey})
        GLCache::set(key, cached);
    // Destroys the worker before the cache is read. The local framebuffer is still alive then, so
    // empty results come from the worker's clean-up and not from the image going away.
    worker.reset();
    for (const QString& key : {TVelarteWorker::preprocessingCacheKey, TVelarteWorker::basicAdjustmentCacheKey,
                               TVelarteWorker::paintingCacheKey})
        EXPECT_TRUE(GLCache::get(key, 77).isEmpty()) << key.toStdString();
}
