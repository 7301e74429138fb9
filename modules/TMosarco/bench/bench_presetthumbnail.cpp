// One preset cell's thumbnail as the node editor's window renders it, through
// the image server's thumbnail node: a light-flare group with two elements
// over a 1, 4 and 12 megapixel source. The window does this on the GUI thread
// for each cell of the gallery, so this is how long each cell blocks it.
#include "BenchServer.h"
#include "BenchSizes.h"
#include "TImpServer.h"
#include "TNodeThumbnails.h"
#include "TSMat.h"
#include "TUid.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

QQmlEngine* g_engine = nullptr;

// One server for all benchmarks, and the flare node classes registered by
// their plug-in through an import, as the window imports them. The engine
// goes after the server.
TImpServer* startServer()
{
    return zvbench::sharedServer([] {
        g_engine = new QQmlEngine;
        qAddPostRoutine([] { delete g_engine; });
        g_engine->addImportPath(MOSARCO_QML_DIR);
        QQmlComponent component(g_engine);
        component.setData("import QtQml 2.2\nimport NLightFlare 1.0\nQtObject {}", QUrl());
        delete component.create();
    });
}

QVariantMap flarePreset()
{
    const QVariantMap star{{"className", "V2NorthStar"}};
    const QVariantMap burst{{"className", "V2StarBurstNormalSunRays"}};
    const QVariantMap group{{"className", "V2GroupRelativeToOnePxl"}, {"_children_", QVariantList{star, burst}}};
    return {{"className", "TNodeRoot"}, {"_children_", QVariantList{group}}};
}

void BM_PresetThumbnail(benchmark::State& state)
{
    TImpServer* server = startServer();
    const QSize size = megapixels(state.range(0));
    cv::Mat source(size.height(), size.width(), CV_16UC3, cv::Scalar(20000, 26000, 32000));
    TNodeThumbnails* thumbnails = server->thumbnails();
    thumbnails->setInput(TSMat(source, TUid().uid()));
    const QVariantMap preset = flarePreset();
    for (auto _ : state) {
        thumbnails->setProcMode(TImproc::THUMBNAIL);
        thumbnails->computePreset(preset, true);
        thumbnails->blockAndUpdateFbo(QStringLiteral("bench-guid"), QStringLiteral("_output_"));
        thumbnails->removeAllChildren();
        QCoreApplication::processEvents(); // the removed nodes go, as between two cells
    }
}
BENCHMARK(BM_PresetThumbnail)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
