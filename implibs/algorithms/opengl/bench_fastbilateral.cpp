// Bilateral grid (spatial sigma 16, range sigma 0.1, Lab mode) on 1, 4 and
// 12 megapixels, beside OpenCV's brute-force cv::bilateralFilter (d = -1,
// same sigmas) on the same image in the same run. Reported: GPU time per
// frame (setup + proc, finished), OpenCV's time and their ratio.
#include "TSFbo.h"
#include "edge_aware_filter/FastBilateralFilter.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <chrono>
#include <cmath>

using zanther::image_processing::algorithms::opengl::FastBilateralFilter;

namespace {

const int kSpatialSigma = 16;
const float kRangeSigma = 0.1f;

// A photo scaled to about the given number of megapixels (4:3), float RGB.
cv::Mat photoOfMegapixels(int megapixels)
{
    cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    cv::resize(rgb, rgb, cv::Size(width, width * 3 / 4), 0, 0, cv::INTER_CUBIC);
    rgb.convertTo(rgb, CV_32FC3, 1.0 / 255.0);
    return rgb;
}

double openCVSeconds(const cv::Mat& image)
{
    cv::Mat out;
    const auto start = std::chrono::steady_clock::now();
    cv::bilateralFilter(image, out, -1, kRangeSigma, kSpatialSigma);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FastBilateralVsOpenCV(benchmark::State& state)
{
    const cv::Mat image = photoOfMegapixels(int(state.range(0)));
    TSFbo source(image, GL_RGBA16F);
    TSFbo target(source.size(), GL_RGBA16F);
    FastBilateralFilter filter;
    auto* gl = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    gl->initializeOpenGLFunctions();

    double gpuSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        filter.setup(source, source, kSpatialSigma, kRangeSigma, FastBilateralFilter::LabLightness);
        filter.proc(source, source, target);
        gl->glFinish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        gpuSeconds += seconds;
    }
    gpuSeconds /= double(state.iterations());
    const double cvSeconds = openCVSeconds(image);
    state.counters["megapixels"] = double(image.total()) / 1e6;
    state.counters["gpu_ms"] = gpuSeconds * 1e3;
    state.counters["opencv_ms"] = cvSeconds * 1e3;
    state.counters["opencv_over_gpu"] = cvSeconds / gpuSeconds;
}

} // namespace

BENCHMARK(BM_FastBilateralVsOpenCV)->Arg(1)->Arg(4)->Arg(12)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
