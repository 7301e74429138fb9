// The Basic Adjustment layer's worker (bilateral base and tonal pass) on a
// 1, 4 and 12 megapixel photo, beside OpenCV's bilateral filter on the same
// photos.
#include "Adjust.h"
#include "AdjustWorker.h"
#include "EffectBench.h"
#include "TSFbo.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <benchmark/benchmark.h>
#include <memory>
#include <opencv2/imgproc.hpp>

namespace {

// The benchmarks' rocket photo as RGBA of the given type (0..1 for floats).
cv::Mat photo(int megapixels, int type)
{
    cv::Mat image;
    cv::cvtColor(zvbench::photo(megapixels), image, cv::COLOR_RGB2RGBA);
    // Only the float type is scaled, from 0..255 to 0..1; bytes keep their values.
    image.convertTo(image, type, type == CV_32FC4 ? 1.0 / 255.0 : 1.0);
    return image;
}

void BM_AdjustLayer(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)), CV_32FC4);
    Adjust node;
    QVariantMap params = node.params();
    params["exposure"] = 0.3f;
    params["clarity"] = 0.5f;
    params["temperature"] = 0.2f;
    // Built before the timed loop, so the set-up of passes and filter is not measured. The scratch
    // images are made in the first iteration and reused after it.
    AdjustWorker worker(QStringLiteral("Adjust"), 0, 0);
    worker.setStateData({{"params", params}, {"defaultParams", node.defaultParams()}});
    const TSFbo input(image, GL_RGBA16F);
    for (auto _ : state) {
        // doProc replaces the image it is given, so each iteration starts again from the same
        // input.
        TSFbo io = input;
        worker.doProc(io);
        // GL calls may return before the GPU has done the work; waiting here puts the rendering
        // inside the measured time.
        QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>()->glFinish();
    }
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void BM_CvBilateral(benchmark::State& state)
{
    cv::Mat image = photo(int(state.range(0)), CV_8UC4);
    // OpenCV's bilateral filter takes one or three channels, so alpha has to go.
    cv::cvtColor(image, image, cv::COLOR_RGBA2RGB);
    const int sigma = AdjustWorker::spatialSigma(image.cols, image.rows);
    cv::Mat out;
    // The range sigma is the layer's default of 0.1 on the byte scale, 25.5. The diameter of -1
    // lets OpenCV derive the window from the spatial sigma.
    for (auto _ : state)
        cv::bilateralFilter(image, out, -1, 0.1 * 255, sigma);
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void megapixels(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 4, 12})
        b->Arg(mp);
    // The fixed count of three keeps the slow 12 megapixel runs short.
    b->ArgName("MP")->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_AdjustLayer)->Apply(megapixels);
BENCHMARK(BM_CvBilateral)->Apply(megapixels);

} // namespace
