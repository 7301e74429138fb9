// An empty Ray Group's pass (working buffer, sprite map, linear-light add)
// over a photo at 1, 4 and 12 megapixels; the library's whole-image Gaussian
// at sigma 5 and 20 beside OpenCV's on the same image. The developer star
// and the Dense preset in a Ray Group over the same photos, the whole pass
// and the star-burst renderer alone (the area limit should flatten both),
// beside the layer library's star-burst renderer (the one its Normal Sun
// Rays layer draws with, from the shared set) drawing the same star at the
// same size. A typical second-generation flare (group, glow disc, ring,
// hoop, spot light, both streak kinds, light through a mask) at 1, 4 and 12
// megapixels, beside the same flare through the layer library (its plug-in
// loaded as the editor loads it), and the group's composite alone.
// Each disc, ring, hoop, spot-light, polygon and streak element
// at scale 0.5 in a Ray Group over the same photos (the area-limited ones
// should stay flat, the polygon grows), a Ray Group of six of them, and a
// whole first-generation flare (star, two discs, ring, hoop, streak combo,
// spot light) beside the empty Ray Group. The second generation's lens
// texture and spread with 50 sub-elements of each kind, the developer and
// Long star bursts, the north star and the snow glow in their group at 1, 4
// and 12 megapixels, each beside the layer library's drawing of the same
// flare (its multisampled star burst). The first generation's spread and
// lens-texture combos with 50 elements of each kind, the glow disc spread and
// the light through a 4 MP mask (method 1) in a Ray Group at 1, 4 and 12
// megapixels; the mask loader beside OpenCV's reading and resizing of the file.
#include "BenchSizes.h"
#include "FlareNodeTestSupport.h"
#include "GGroupOnRay.h"
#include "GLProg.h"
#include "GStarBurst12.h"
#include "GStarBurst12Worker.h"
#include "GStarBurstSunRaysDense.h"
#include "GpuTestSupport.h"
#include "LFUserImage.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "NLFRegistration.h"
#include "NLFResources.h"
#include "TEBase.h"
#include "TEFactory.h"
#include "TNodeFactory.h"
#include "TNodeWorker.h"
#include "TSFbo.h"
#include "TTreeNodeWorker.h"
#include "V2GroupRelativeToOnePxl.h"
#include "V2RenderStarBurst.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <iterator>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

cv::Mat photoOf(int mp)
{
    return resizedToMegapixels(gputest::photo("coffee.png", 4), mp);
}

// The layer library's classes, registered by its plug-in through a QML
// import (once).
void loadLayerPlugin()
{
    static QQmlEngine* engine = nullptr;
    if (!engine) {
        engine = new QQmlEngine;
        engine->addImportPath(FLARE_QML_DIR);
        QQmlComponent component(engine);
        component.setData("import QtQml 2.2\nimport NELightFlare 1.0\nQtObject {}", QUrl());
        delete component.create();
    }
}

void BM_EmptyRayGroup(benchmark::State& state)
{
    nlfInitResources();
    GGroupOnRay group;
    std::unique_ptr<TNodeWorker> worker(static_cast<TNodeWorker*>(group.createImproc()));
    worker->takeParams(group.params());
    const TSFbo in(photoOf(int(state.range(0))), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        QList<const TNodeWorker*> workers;
        worker->proc(in, out, workers);
        GLProg::funcs()->glFinish();
    }
}

void BM_FlareGaussian(benchmark::State& state)
{
    nlfInitResources();
    const TSFbo source(photoOf(4), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo image = source;
        LFEdition::nodes().globalGaussianBlur(image, float(state.range(0)));
        GLProg::funcs()->glFinish();
    }
}

void BM_OpenCvGaussian(benchmark::State& state)
{
    const cv::Mat image = photoOf(4);
    cv::Mat out;
    for (auto _ : state)
        cv::GaussianBlur(image, out, cv::Size(), double(state.range(0)));
}

// range(0): 0 the developer star, 1 the Dense preset.
std::unique_ptr<TNode> starOf(int which)
{
    if (which == 0)
        return std::make_unique<GStarBurst12>();
    return std::make_unique<GStarBurstSunRaysDense>();
}

// One pass of group over the photo of range(sizeArg) megapixels.
void runRayGroup(benchmark::State& state, GGroupOnRay& group, int sizeArg = 1)
{
    const std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(group);
    const TSFbo in(photoOf(int(state.range(sizeArg))), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        QList<const TNodeWorker*> workers;
        worker->proc(in, out, workers);
        GLProg::funcs()->glFinish();
    }
}

void BM_StarBurstInRayGroup(benchmark::State& state)
{
    nlfInitResources();
    GGroupOnRay group;
    group.adoptChild(starOf(int(state.range(0))).release());
    runRayGroup(state, group);
}

// The element placed in the middle of a photo-sized buffer.
QVariantMap placedStar(const TNode& star, const QSize& size)
{
    QVariantMap map = star.params();
    const QVariantMap sprite{{"imgWidth_sprite", size.width()},  {"imgHeight_sprite", size.height()},
                             {"centerX_01_lightSource", 0.5},    {"centerY_01_lightSource", 0.5},
                             {"centerX_sprite", size.width() / 2.0}, {"centerY_sprite", size.height() / 2.0},
                             {"scale_sprite", 1.0},              {"brightness_sprite", 1.0},
                             {"aspectRatioGrouping", 1.0},       {"orientationGrouping", 0.0},
                             {"gaussianSigmaRelativeGrouping", 0.0}, {"thisNodeType", 3}};
    map.insert("elementLocation", QPointF(0.5, 0.5));
    const QVariantMap placement = GLightFlareEleNodeWorker::cal_paramsTextureLocationEtc_fromRelatedToSprite(sprite, map);
    for (auto it = placement.cbegin(); it != placement.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void BM_StarBurstRender(benchmark::State& state)
{
    nlfInitResources();
    const QSize size = megapixels(int(state.range(1)));
    const QVariantMap map = placedStar(*starOf(int(state.range(0))), size);
    const TSFbo in(size.width(), size.height(), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo buffer = in;
        GStarBurst12Worker::render(buffer, map);
        GLProg::funcs()->glFinish();
    }
}

// The same star through the layer edition's renderer and its 250,000-pixel
// limit, with a neutral group.
void BM_LayerStarBurstRender(benchmark::State& state)
{
    nlfInitResources();
    const QSize size = megapixels(int(state.range(1)));
    const std::unique_ptr<TNode> star = starOf(int(state.range(0)));
    QVariantMap params = star->params();
    params.insert("comboboxcurrentindex", 3);
    params.insert("elementLocation", QPointF(0.5, 0.5));
    const QVariantMap group{{"x_01_lightSource", 0.5f}, {"y_01_lightSource", 0.5f}, {"scale", 1.f},
                            {"brightness", 1.f},         {"aspect", 0.f},            {"orientation", 0.f},
                            {"gaussianSigmaRelative", 0.f}, {"hue", 0.f},            {"saturation", 0.f},
                            {"centerX_sprite", 100.f},   {"centerY_sprite", 100.f},  {"imgWidth_sprite", 1000.f},
                            {"imgHeight_sprite", 1000.f}};
    const TSFbo in(size.width(), size.height(), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo buffer = in;
        V2RenderStarBurst renderer(LFEdition::nodes());
        renderer.renderElementFast(buffer, params, group, 250000.f);
        GLProg::funcs()->glFinish();
    }
}

const char* const kElements[] = {"GGlowDisc4",         "GGlowDiscFading",           "GGlowRing",
                                 "GChromaHoop",        "GSpotLight",                "GPolygonEle2",
                                 "GTriangleTwoSpike",  "GAnamorphicLineFlareType1", "GGlowDiscFadingStripe",
                                 "GGlowEdgeRing",      "GAnamorphicLineFlareType2", "GStreakCombo",
                                 "GStreakBumpCombo",   "GStarBurstSunRays"};

// range(0): the element of kElements.
void BM_ElementInRayGroup(benchmark::State& state)
{
    flarenodetest::registerNodeClasses();
    GGroupOnRay group;
    TNode* element = TNodeFactory::create(QLatin1String(kElements[state.range(0)]));
    element->setProperty("scaleToSprite", 0.5f);
    group.adoptChild(element);
    state.SetLabel(kElements[state.range(0)]);
    runRayGroup(state, group);
}

void BM_SixElementFlare(benchmark::State& state)
{
    flarenodetest::registerNodeClasses();
    GGroupOnRay group;
    const float place[] = {0.f, 0.15f, 0.3f, 0.f, 0.45f, 0.f};
    int i = 0;
    for (const char* className :
         {"GGlowDiscFading", "GGlowRing", "GChromaHoop", "GSpotLight", "GPolygonEle2", "GTriangleTwoSpike"}) {
        TNode* element = TNodeFactory::create(QLatin1String(className));
        element->setProperty("r", place[i++]);
        group.adoptChild(element);
    }
    runRayGroup(state, group);
}

void BM_WholeFirstGenerationFlare(benchmark::State& state)
{
    flarenodetest::registerNodeClasses();
    GGroupOnRay group;
    const QList<QPair<const char*, float>> elements{{"GStarBurstSunRays", 0.f}, {"GGlowDiscFading", 0.3f},
                                                    {"GGlowDiscFading", 0.8f},  {"GGlowRing", 0.5f},
                                                    {"GChromaHoop", 0.f},       {"GStreakCombo", 0.f},
                                                    {"GSpotLight", 0.f}};
    for (const auto& element : elements) {
        TNode* node = TNodeFactory::create(QLatin1String(element.first));
        node->setProperty("r", element.second);
        group.adoptChild(node);
    }
    runRayGroup(state, group);
}

void elementSizes(benchmark::internal::Benchmark* b)
{
    for (int element = 0; element < int(std::size(kElements)); ++element)
        for (int mp : {1, 4, 12})
            b->Args({element, mp});
    b->Unit(benchmark::kMillisecond);
}

void starSizes(benchmark::internal::Benchmark* b)
{
    for (int star : {0, 1})
        for (int mp : {1, 4, 12})
            b->Args({star, mp});
    b->Unit(benchmark::kMillisecond);
}

// The typical flare's elements: class and changed parameters.
const QList<QPair<QString, QVariantMap>> kTypicalFlare{
    {"V2GlowDiscFading", {{"r", -0.3}}},
    {"V2GlowRing", {{"r", -0.8}}},
    {"V2ChromaHoop", {}},
    {"V2SpotLight", {}},
    {"V2StreakCombo", {{"streaktypecomboboxcurrentindex", 0}}},
    {"V2StreakCombo", {{"streaktypecomboboxcurrentindex", 1}}},
    {"V2LightMask", {{"maskimagefilepath", QUrl::fromLocalFile(LF_TESTIMAGE_DIR "/window_small.png")}}}};

using FlareElements = QList<QPair<QString, QVariantMap>>;

// A flare group with elements over the photo of mp megapixels, by this
// library's nodes.
void runNodeFlare(benchmark::State& state, const FlareElements& flareElements, int mp)
{
    static bool registered = false;
    if (!registered)
        NLF::registerNodeClasses("NLightFlareBench");
    registered = true;
    V2GroupRelativeToOnePxl group;
    std::unique_ptr<TNodeWorker> worker(static_cast<TNodeWorker*>(group.createImproc()));
    worker->takeParams(group.params());
    QList<TNodeWorker*> children;
    std::vector<std::unique_ptr<TNode>> elements;
    for (const auto& element : flareElements) {
        elements.emplace_back(TNodeFactory::create(element.first));
        QVariantMap params = elements.back()->params();
        for (auto it = element.second.cbegin(); it != element.second.cend(); ++it)
            params.insert(it.key(), it.value());
        TNodeWorker* child = static_cast<TNodeWorker*>(elements.back()->createImproc());
        child->takeParams(params);
        children << child;
    }
    worker->setChildWorkers(children);
    const TSFbo in(photoOf(mp), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        QList<const TNodeWorker*> workers;
        worker->proc(in, out, workers);
        GLProg::funcs()->glFinish();
    }
}

// The same flare through the layer library (its plug-in loaded as the editor
// loads it).
void runLayerFlare(benchmark::State& state, const FlareElements& flareElements, int mp)
{
    loadLayerPlugin();
    const auto layer = [](const QString& className, const QVariantMap& changes, const QVariantList& children) {
        std::unique_ptr<TEBase> made(TEFactory::create(className));
        QVariantMap params = made->params();
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            params.insert(it.key(), it.value());
        return QVariantMap{{"className", className}, {"params", params},
                           {"defaultParams", made->defaultParams()}, {"_children_", children}};
    };
    QVariantList children;
    for (const auto& element : flareElements)
        children << layer(element.first, element.second, {});
    const QVariantMap flare = layer("V2GroupRelativeToOnePxl", {}, children);
    std::unique_ptr<TTreeNodeWorker> worker(
        static_cast<TTreeNodeWorker*>(TEFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0)));
    const TSFbo in(photoOf(mp), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        worker->procTree(flare, in, out);
        GLProg::funcs()->glFinish();
    }
}

void BM_V2TypicalFlare(benchmark::State& state)
{
    runNodeFlare(state, kTypicalFlare, int(state.range(0)));
}

void BM_V2GroupCompositeOnly(benchmark::State& state)
{
    runNodeFlare(state, {}, int(state.range(0)));
}

void BM_V2TypicalFlareByLayers(benchmark::State& state)
{
    runLayerFlare(state, kTypicalFlare, int(state.range(0)));
}

// The combinations with 50 sub-elements of each kind, the developer and Long
// star bursts (the layer library's multisampled), the north star and the
// snow glow, one at a time in the group.
FlareElements v2Element(int which)
{
    if (which < 12) {
        const QString className = which < 6 ? "V2LensTextureCombo" : "V2SpreadCombo";
        const QString kind = which < 6 ? "lenstexturecomboboxcurrentindex" : "spreadcomboboxcurrentindex";
        return {{className, {{kind, which % 6}, {"count", 50.f}}}};
    }
    const char* const others[] = {"V2StarBurst", "V2StarBurstSunRaysLong", "V2NorthStar", "V2SnowGlowVer2"};
    return {{others[which - 12], {}}};
}

std::string v2ElementLabel(int which)
{
    const std::string className = v2Element(which).first().first.toStdString();
    return which < 12 ? className + " kind " + std::to_string(which % 6) : className;
}

void BM_V2Element(benchmark::State& state)
{
    const FlareElements element = v2Element(int(state.range(0)));
    state.SetLabel(v2ElementLabel(int(state.range(0))));
    runNodeFlare(state, element, int(state.range(1)));
}

void BM_V2ElementByLayers(benchmark::State& state)
{
    const FlareElements element = v2Element(int(state.range(0)));
    state.SetLabel(v2ElementLabel(int(state.range(0))));
    runLayerFlare(state, element, int(state.range(1)));
}

void v2ElementSizes(benchmark::internal::Benchmark* b)
{
    for (int element = 0; element < 16; ++element)
        for (int mp : {1, 4, 12})
            b->Args({element, mp});
    b->Unit(benchmark::kMillisecond);
}

// range(0): 0 the spread combo, 1 the lens texture combo; range(1): the
// kind; range(2): megapixels.
void BM_ScatterCombo(benchmark::State& state)
{
    flarenodetest::registerNodeClasses();
    GGroupOnRay group;
    TNode* combo = TNodeFactory::create(state.range(0) == 0 ? "GSpreadCombo" : "GLensTextureCombo");
    combo->setProperty("count", 50.f);
    combo->setProperty("comboboxcurrentindex", int(state.range(1)));
    group.adoptChild(combo);
    state.SetLabel(combo->metaObject()->className());
    runRayGroup(state, group, 2);
}

// range(0): 0 the glow disc spread of 50 discs, 1 the light through a
// 4 MP mask; range(1): megapixels.
void BM_SpreadAndMaskInRayGroup(benchmark::State& state)
{
    flarenodetest::registerNodeClasses();
    GGroupOnRay group;
    TNode* node = TNodeFactory::create(state.range(0) == 0 ? "GGlowDiscCenterDarkerSpread1" : "GLightMask");
    if (state.range(0) == 0)
        node->setProperty("count", 50.f);
    else
        node->setProperty("maskimagefilepath", QUrl::fromLocalFile(LF_TESTIMAGE_DIR "/window_2000.png"));
    group.adoptChild(node);
    state.SetLabel(node->metaObject()->className());
    runRayGroup(state, group);
}

const char* const kMaskFile = LF_TESTIMAGE_DIR "/window.png";

void BM_MaskLoad(benchmark::State& state)
{
    nlfInitResources();
    for (auto _ : state) {
        TSFbo mask;
        LFUserImage::load(QUrl::fromLocalFile(kMaskFile), mask);
        GLProg::funcs()->glFinish();
    }
}

void BM_OpenCvReadAndResize(benchmark::State& state)
{
    for (auto _ : state) {
        const cv::Mat read = cv::imread(kMaskFile, cv::IMREAD_UNCHANGED);
        cv::Mat resized;
        cv::resize(read, resized, cv::Size(2449, 1633), 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(resized.data);
    }
}

// range(0) below count, range(1) megapixels.
template <int count>
void elementSizesOf(benchmark::internal::Benchmark* b)
{
    for (int which = 0; which < count; ++which)
        for (int mp : {1, 4, 12})
            b->Args({which, mp});
    b->Unit(benchmark::kMillisecond);
}

void comboSizes(benchmark::internal::Benchmark* b)
{
    for (int combo : {0, 1})
        for (int kind = 0; kind < 4; ++kind)
            for (int mp : {1, 4, 12})
                b->Args({combo, kind, mp});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_EmptyRayGroup)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
// range(1): megapixels, as the per-element runs take them.
BENCHMARK(BM_WholeFirstGenerationFlare)->Args({0, 1})->Args({0, 4})->Args({0, 12})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlareGaussian)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCvGaussian)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarBurstInRayGroup)->Apply(starSizes);
BENCHMARK(BM_StarBurstRender)->Apply(starSizes);
BENCHMARK(BM_LayerStarBurstRender)->Apply(starSizes);
BENCHMARK(BM_V2TypicalFlare)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_V2TypicalFlareByLayers)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_V2GroupCompositeOnly)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_V2Element)->Apply(v2ElementSizes);
BENCHMARK(BM_V2ElementByLayers)->Apply(v2ElementSizes);
BENCHMARK(BM_ElementInRayGroup)->Apply(elementSizes);
BENCHMARK(BM_SixElementFlare)->Args({0, 1})->Args({0, 4})->Args({0, 12})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterCombo)->Apply(comboSizes);
BENCHMARK(BM_SpreadAndMaskInRayGroup)->Apply(elementSizesOf<2>);
BENCHMARK(BM_MaskLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCvReadAndResize)->Unit(benchmark::kMillisecond);
