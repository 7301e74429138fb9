// An empty Ray Group's pass (working buffer, sprite map, linear-light add)
// over a photo at 1, 4 and 12 megapixels; the library's whole-image Gaussian
// at sigma 5 and 20 beside OpenCV's on the same image. A typical
// second-generation flare (group, glow disc, ring, hoop, spot light, both
// streak kinds, light through a mask) at 1, 4 and 12 megapixels, beside the
// same flare through the layer library (its plug-in loaded as the editor
// loads it), and the group's composite alone.
#include "BenchSizes.h"
#include "GGroupOnRay.h"
#include "GLProg.h"
#include "GpuTestSupport.h"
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

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <memory>
#include <opencv2/imgproc.hpp>

namespace {

cv::Mat photoOf(int mp)
{
    const QSize size = megapixels(mp);
    cv::Mat resized;
    cv::resize(gputest::photo("coffee.png", 4), resized, cv::Size(size.width(), size.height()));
    return resized;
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
        LightFlare::globalGaussianBlur(image, float(state.range(0)));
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

// The typical flare's elements: class and changed parameters.
const QList<QPair<QString, QVariantMap>> kTypicalFlare{
    {"V2GlowDiscFading", {{"r", -0.3}}},
    {"V2GlowRing", {{"r", -0.8}}},
    {"V2ChromaHoop", {}},
    {"V2SpotLight", {}},
    {"V2StreakCombo", {{"streaktypecomboboxcurrentindex", 0}}},
    {"V2StreakCombo", {{"streaktypecomboboxcurrentindex", 1}}},
    {"V2LightMask", {{"maskimagefilepath", QUrl::fromLocalFile(LF_TESTIMAGE_DIR "/window_small.png")}}}};

void runNodeFlare(benchmark::State& state, bool withElements)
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
    for (const auto& element : withElements ? kTypicalFlare : QList<QPair<QString, QVariantMap>>()) {
        elements.emplace_back(TNodeFactory::create(element.first));
        QVariantMap params = elements.back()->params();
        for (auto it = element.second.cbegin(); it != element.second.cend(); ++it)
            params.insert(it.key(), it.value());
        TNodeWorker* child = static_cast<TNodeWorker*>(elements.back()->createImproc());
        child->takeParams(params);
        children << child;
    }
    worker->setChildWorkers(children);
    const TSFbo in(photoOf(int(state.range(0))), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        QList<const TNodeWorker*> workers;
        worker->proc(in, out, workers);
        GLProg::funcs()->glFinish();
    }
}

void BM_V2TypicalFlare(benchmark::State& state)
{
    runNodeFlare(state, true);
}

void BM_V2GroupCompositeOnly(benchmark::State& state)
{
    runNodeFlare(state, false);
}

void BM_V2TypicalFlareByLayers(benchmark::State& state)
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
    for (const auto& element : kTypicalFlare)
        children << layer(element.first, element.second, {});
    const QVariantMap flare = layer("V2GroupRelativeToOnePxl", {}, children);
    std::unique_ptr<TTreeNodeWorker> worker(
        static_cast<TTreeNodeWorker*>(TEFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0)));
    const TSFbo in(photoOf(int(state.range(0))), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        worker->procTree(flare, in, out);
        GLProg::funcs()->glFinish();
    }
}

} // namespace

BENCHMARK(BM_V2TypicalFlare)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_V2TypicalFlareByLayers)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_V2GroupCompositeOnly)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyRayGroup)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlareGaussian)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCvGaussian)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
