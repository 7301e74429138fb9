// A typical flare of a dozen discs, rings and spot lights through procTree at
// 1, 4 and 12 megapixels, the same flare with a streak combo, a chroma hoop,
// a north star and a full-size straight-line burst added, and with a Normal
// Sun Rays burst added; beside them the group composite alone, OpenCV's
// Gaussian blur against the flare Gaussian at the same sigma, and one burst
// of each star-burst renderer through its area limit; a light through a
// window mask (300 samples per pixel over at most 1.3 megapixels), a spread
// of 50 sub-elements, and the complete flare with a layer of every class.
#include "BenchSizes.h"
#include "FlareTestSupport.h"
#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderStarBurst.h"
#include "V2RenderStarBurstVer2BSame.h"
#include "V2RenderStreakBumpCombo.h"

#include <QUrl>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

namespace {

using flaretest::layerState;

// Every size comes from the same photo, so runs at different megapixel counts differ in area and
// not in content.
cv::Mat photoOf(int mp)
{
    return resizedToMegapixels(gputest::photo("coffee.png", 4), mp);
}

QVariantList typicalElements()
{
    QVariantList elements{layerState("V2GlowDiscFading", {{"scaleToSprite", 0.3}}),
                          layerState("V2SpotLight", {{"scaleToSprite", 1.f}}),
                          layerState("V2GlowRing", {{"r", -0.4f}, {"scaleToSprite", 0.3f}})};
    // From i = 0 to 5, r goes from -0.15 to -0.9, the scale from 0.05 to 0.15 and the hue from 0
    // to 0.5, so no two discs are alike.
    for (int i = 0; i < 6; ++i)
        elements << layerState("V2GlowDisc4", {{"r", -0.15f * float(i + 1)}, {"scaleToSprite", 0.05f + 0.02f * i},
                                               {"gaussianSigmaRelative", 0.3f}, {"hue", 0.1f * i},
                                               {"saturation", 0.6f}});
    // Three more fading discs, the last with r = -0.9 and scale 0.2, bring the list to twelve
    // layers.
    for (int i = 0; i < 3; ++i)
        elements << layerState("V2GlowDiscFading", {{"r", -0.3f * float(i + 1)}, {"scaleToSprite", 0.1 + 0.05 * i}});
    return elements;
}

// Times whole runs of one group with the given elements. state.range(0) is the image size in
// megapixels, so a benchmark using this must be registered with an Arg.
void runFlare(benchmark::State& state, const QVariantList& elements)
{
    const cv::Mat image = photoOf(int(state.range(0)));
    // The photo and the runner are made before the timed loop, so loading, resizing and building
    // the layers are not measured.
    flaretest::FlareRunner runner(layerState("V2GroupRelativeToOnePxl", {{"center", QPointF(0.7, 0.3)}}, elements));
    for (auto _ : state) {
        // Using the result's data pointer keeps the compiler from dropping the run as unused work.
        benchmark::DoNotOptimize(runner.run(image).data);
    }
}

void BM_TypicalFlare(benchmark::State& state)
{
    // Repeated in each benchmark that uses layers, since a benchmark filter may run any one of
    // them alone.
    flaretest::registerLayers();
    runFlare(state, typicalElements());
}

void BM_StreakedFlare(benchmark::State& state)
{
    flaretest::registerLayers();
    // Starting from the same twelve layers makes the difference to BM_TypicalFlare at the same
    // size the cost of the four added here.
    QVariantList elements = typicalElements();
    elements << layerState("V2StreakCombo", {{"scaleToSprite", 0.8f}})
             << layerState("V2ChromaHoop", {{"r", -0.7f}, {"scaleToSprite", 0.5}})
             << layerState("V2NorthStar", {{"gaussianSigmaRelative", 0.1f}})
             << layerState("V2StrainghtLineBursts");
    runFlare(state, elements);
}

void BM_TypicalFlareWithSunRays(benchmark::State& state)
{
    flaretest::registerLayers();
    QVariantList elements = typicalElements();
    elements << layerState("V2StarBurstNormalSunRays");
    runFlare(state, elements);
}

// LF_TESTIMAGE_DIR must be a string literal, because it is joined to the slash at compile time;
// name is read as Latin-1.
QUrl testImage(const char* name)
{
    return QUrl::fromLocalFile(QStringLiteral(LF_TESTIMAGE_DIR "/") + QLatin1String(name));
}

void BM_LightMask(benchmark::State& state)
{
    flaretest::registerLayers();
    runFlare(state, {layerState("V2LightMask", {{"maskimagefilepath", testImage("window.png")}})});
}

void BM_Spread50(benchmark::State& state)
{
    flaretest::registerLayers();
    runFlare(state, {layerState("V2SpreadCombo", {{"count", 50.f}, {"gaussianSigmaRelative", 0.2f}})});
}

// Thirty layers: the twelve typical ones plus one each of eighteen further classes. A new layer
// class has to be added here by hand to be measured.
void BM_CompleteFlare(benchmark::State& state)
{
    flaretest::registerLayers();
    QVariantList elements = typicalElements();
    elements << layerState("V2TriangleTwoSpike") << layerState("V2NorthStar") << layerState("V2ChromaHoop")
             << layerState("V2StarBurst") << layerState("V2StreakCombo") << layerState("V2StreakBumpCombo")
             << layerState("V2SpreadCombo", {{"spreadcomboboxcurrentindex", 1}})
             << layerState("V2LensTextureCombo", {{"lenstexturecomboboxcurrentindex", 3}})
             << layerState("V2LightMask", {{"maskimagefilepath", testImage("glass.png")}})
             << layerState("V2LoadImageDrawIt", {{"maskimagefilepath", testImage("dust.jpg")}})
             << layerState("V2SnowGlowVer2") << layerState("V2StarBurstSunRaysSymmetric")
             << layerState("V2StarBurstFanRays") << layerState("V2StarBurstSnowGlow")
             << layerState("V2StarBurstNormalSunRays") << layerState("V2StarBurstSunRaysDense")
             << layerState("V2StarBurstSunRaysLong") << layerState("V2StrainghtLineBursts");
    runFlare(state, elements);
}

// One burst of a class's defaults, centred, as big as the image is high.
template <class Renderer>
void runBurst(benchmark::State& state, const char* className, float limit)
{
    // The class must be registered before the factory call below, whose result is used without a
    // null check.
    flaretest::registerLayers();
    const QSize size = megapixels(int(state.range(0)));
    // The node serves only to supply its class's default parameters; the renderer is then driven
    // directly, without a worker or a group.
    std::unique_ptr<TEBase> node(TEFactory::create(className));
    QVariantMap params = node->params();
    params.insert("comboboxcurrentindex", 3);
    params.insert("elementLocation", QPointF(0.5, 0.5));
    const float diagonal = LightFlare::determineImageReferenceLength(size.width(), size.height());
    // The scale is a fraction of the reference length, so height divided by that length gives a
    // burst as large as the height: 3000 over 5000 would give 0.6.
    params.insert("scaleToSprite", float(size.height()) / diagonal);
    const QVariantMap group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    // One float target serves all iterations, so its allocation is not timed; the loop does not
    // clear it.
    TSFbo image(size.width(), size.height(), GL_RGBA32F);
    for (auto _ : state) {
        // The renderer is built anew in each iteration, so its construction counts towards the
        // time.
        Renderer renderer(LFEdition::layers());
        renderer.renderElementFast(image, params, group, limit);
        // OpenGL only queues commands; without waiting here the loop would time their submission
        // and not the drawing.
        GLProg::funcs()->glFinish();
    }
}

void BM_StarBurstContours(benchmark::State& state)
{
    // The three burst benchmarks pass different limits, 250,000, 1,000,000 and 9,000,000 pixels,
    // so their times do not compare the renderers alone.
    runBurst<V2RenderStarBurst>(state, "V2StarBurstNormalSunRays", 250000.f);
}

void BM_StarBurstFixedWidth(benchmark::State& state)
{
    runBurst<V2RenderStarBurstVer2BSame>(state, "V2StarBurst", 1000000.f);
}

void BM_StreakBump(benchmark::State& state)
{
    runBurst<V2RenderStreakBumpCombo>(state, "V2StreakBumpCombo", 9000000.f);
}

void BM_GroupCompositeOnly(benchmark::State& state)
{
    flaretest::registerLayers();
    // With an empty element list, what remains to be timed is the group's own work.
    runFlare(state, {});
}

constexpr float kSigma = 8.f;

void BM_OpenCvGaussian(benchmark::State& state)
{
    const cv::Mat image = photoOf(int(state.range(0)));
    cv::Mat out;
    // The empty Size lets OpenCV derive the kernel from sigma. The output matrix is reused, so it
    // is allocated in the first iteration only.
    for (auto _ : state)
        cv::GaussianBlur(image, out, cv::Size(), kSigma);
}

void BM_FlareGaussian(benchmark::State& state)
{
    lfInitResources();
    // The photo goes to the GPU before the loop, so the upload is not part of the measured blur.
    TSFbo image(photoOf(int(state.range(0))), GL_RGBA32F);
    for (auto _ : state) {
        LFEdition::layers().globalGaussianBlur(image, kSigma);
        GLProg::funcs()->glFinish();
    }
}

// Registers three runs, for 1, 4 and 12 megapixels; each value reaches the benchmark as
// state.range(0).
void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_TypicalFlare)->Apply(sizes);
BENCHMARK(BM_LightMask)->Apply(sizes);
BENCHMARK(BM_Spread50)->Apply(sizes);
// The complete flare runs at 12 megapixels only, so it sets its argument and unit itself instead
// of using sizes.
BENCHMARK(BM_CompleteFlare)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreakedFlare)->Apply(sizes);
BENCHMARK(BM_TypicalFlareWithSunRays)->Apply(sizes);
BENCHMARK(BM_StarBurstContours)->Apply(sizes);
BENCHMARK(BM_StarBurstFixedWidth)->Apply(sizes);
BENCHMARK(BM_StreakBump)->Apply(sizes);
BENCHMARK(BM_GroupCompositeOnly)->Apply(sizes);
BENCHMARK(BM_OpenCvGaussian)->Apply(sizes);
BENCHMARK(BM_FlareGaussian)->Apply(sizes);
