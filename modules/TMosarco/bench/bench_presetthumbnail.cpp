// One preset cell's thumbnail as the node editor's window renders it, through
// the image server's thumbnail node: a light-flare group with two elements
// over a 1, 4 and 12 megapixel source. The window does this on the GUI thread
// for each cell of the gallery, so this is how long each cell blocks it.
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

TImpServer* g_server = nullptr;
QQmlEngine* g_engine = nullptr;

// One server for all benchmarks, and the flare node classes registered by
// their plug-in through an import, as the window imports them.
void startServer()
{
    if (g_server)
        return;
    g_engine = new QQmlEngine;
    g_engine->addImportPath(MOSARCO_QML_DIR);
    QQmlComponent component(g_engine);
    component.setData("import QtQml 2.2\nimport NLightFlare 1.0\nQtObject {}", QUrl());
    delete component.create();
    g_server = new TImpServer;
    g_server->componentComplete();
    while (!g_server->isReady())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    qAddPostRoutine([] {
        delete g_server;
        g_server = nullptr;
        delete g_engine;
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
    startServer();
    const QSize size = megapixels(state.range(0));
    cv::Mat source(size.height(), size.width(), CV_16UC3, cv::Scalar(20000, 26000, 32000));
    TNodeThumbnails* thumbnails = g_server->thumbnails();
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
