// Round trip of one output request through the image server: queue on the
// GUI thread, run a trivial worker on the server thread, read the result back
// and deliver it to the effect, at 1, 4 and 12 megapixels. And the same for a
// preview up to a view: the server's copy and finish of the image, the queued
// delivery and the view's done. And the output hand-over at 12 and 48
// megapixels with the longest stall of the GUI thread meanwhile.
#include "BenchServer.h"
#include "TDrawTextureBase.h"
#include "TEFactory.h"
#include "TEffect.h"
#include "TEffectWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>

namespace {

class PassEffect : public TEffect
{
public:
    PassEffect() { finalizeConstructor("BenchPassEffect", ver(1, 0)); }
};

// The input itself is the processed image: the request costs only the
// server's own work (snapshot, upload on a new input, read-back, hand-over).
class PassWorker : public TEffectWorker
{
public:
    using TEffectWorker::TEffectWorker;
    QString doProc(TSFbo& out) override
    {
        out = inputFbo(decimation());
        return QString();
    }
};

TEBase* createPassEffect(TEBase*)
{
    return new PassEffect;
}

TEBaseWorker* createPassWorker(const QString& name, unsigned a, unsigned b)
{
    return new PassWorker(name, a, b);
}

void startServer()
{
    zvbench::sharedServer(
        [] { TEFactory::registerClass("BenchPassEffect", createPassEffect, createPassWorker, {}, false); });
}

void roundTrip(PassEffect& effect)
{
    bool done = false;
    const auto connection = QObject::connect(&effect, &TEffect::procDone, [&done] { done = true; });
    effect.procOutput("bench");
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
}

cv::Mat photoOfMegapixels(int megapixels)
{
    // 4:3 frames: 1155x866, 2309x1732, 4000x3000.
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    const int height = width * 3 / 4;
    cv::Mat image(height, width, CV_8UC3);
    cv::randu(image, cv::Scalar::all(0), cv::Scalar::all(255));
    return image;
}

// The same input every time: the worker's upload is cached.
void BM_ServerOutputRoundTrip(benchmark::State& state)
{
    startServer();
    PassEffect effect;
    effect.setInput(TSMat(photoOfMegapixels(int(state.range(0))), 1));
    roundTrip(effect); // creates the worker and uploads the input
    for (auto _ : state)
        roundTrip(effect);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 1000000);
}
BENCHMARK(BM_ServerOutputRoundTrip)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new input every time (same pixels, new uid): includes the upload.
void BM_ServerOutputRoundTripNewInput(benchmark::State& state)
{
    startServer();
    PassEffect effect;
    const cv::Mat pixels = photoOfMegapixels(int(state.range(0)));
    uint uid = 100;
    roundTrip(effect);
    for (auto _ : state) {
        effect.setInput(TSMat(pixels, ++uid));
        roundTrip(effect);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 1000000);
}
BENCHMARK(BM_ServerOutputRoundTripNewInput)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

// The hand-over of a full-resolution output at 12 and 48 megapixels (4000 x
// 3000 and 8000 x 6000): the server's read-back into the output image and
// its delivery to the effect. "gui_turn_ms" is the longest turn of this (the
// GUI) thread's event loop while a request runs: how long a click would wait.
void BM_ServerOutputHandOver(benchmark::State& state)
{
    startServer();
    PassEffect effect;
    effect.setInput(TSMat(photoOfMegapixels(int(state.range(0))), 1));
    roundTrip(effect);
    double longestTurnMs = 0;
    for (auto _ : state) {
        bool done = false;
        const auto connection = QObject::connect(&effect, &TEffect::procDone, [&done] { done = true; });
        QElapsedTimer turn;
        turn.start();
        effect.procOutput("bench");
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longestTurnMs = std::max(longestTurnMs, turn.nsecsElapsed() * 1e-6);
            turn.restart();
        }
        QObject::disconnect(connection);
    }
    state.counters["gui_turn_ms"] = longestTurnMs;
    state.SetItemsProcessed(state.iterations() * state.range(0) * 1000000);
}
BENCHMARK(BM_ServerOutputHandOver)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A view that is done as soon as it gets a texture.
class DoneAtOnceView : public TDrawTextureBase
{
public:
    void drawTexture(uint, QSize, float) override
    {
        ++received;
        doneDrawing();
    }
    int received = 0;
};

void previewToView(PassEffect& effect, DoneAtOnceView& view)
{
    const int before = view.received;
    effect.procPreview();
    while (view.received == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_ServerPreviewToView(benchmark::State& state)
{
    startServer();
    PassEffect effect;
    DoneAtOnceView view;
    effect.setPreviewerUid(view.uid());
    effect.setInput(TSMat(photoOfMegapixels(int(state.range(0))), 1));
    previewToView(effect, view);
    for (auto _ : state)
        previewToView(effect, view);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 1000000);
}
BENCHMARK(BM_ServerPreviewToView)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
