// Non-local-means denoiser on 1, 4 and 12 megapixels beside OpenCV's
// cv::fastNlMeansDenoisingColored on the same noisy image (Gaussian noise,
// sigma 0.05) in the same run. Reported: both times, their ratio and the
// PSNR of the noisy image and of both results against the clean one.
#include "GLNonLocalMean.h"
#include "TSFbo.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <chrono>
#include <cmath>

namespace {

const double kNoiseSigma = 0.05;

struct Images
{
    cv::Mat clean;      // float RGB
    cv::Mat noisy8;     // 8-bit RGB, what both denoisers get
};

Images noisyPhotoOfMegapixels(int megapixels)
{
    // An unreadable file gives an empty image, on which cvtColor() throws.
    cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/astronaut.png", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    // The photo is stretched to a square whatever its shape: 4 megapixels give a side of 2000, 12
    // give 3464.
    const int side = int(std::lround(std::sqrt(megapixels * 1e6)));
    cv::resize(rgb, rgb, cv::Size(side, side), 0, 0, cv::INTER_CUBIC);
    Images images;
    rgb.convertTo(images.clean, CV_32FC3, 1.0 / 255.0);
    cv::Mat noise(images.clean.size(), CV_32FC3);
    // The fixed seed gives the same noise in each run, which keeps the PSNR figures comparable.
    cv::RNG(1).fill(noise, cv::RNG::NORMAL, 0.0, kNoiseSigma);
    cv::Mat noisy = images.clean + noise;
    // The conversion saturates, so noise that leaves the range 0 to 1 is clipped.
    noisy.convertTo(images.noisy8, CV_8UC3, 255.0);
    return images;
}

double psnr(const cv::Mat& a, const cv::Mat& b)
{
    // Averages over pixels and channels alike. Values are taken to run from 0 to 1, so an error of
    // 0.0025 gives 26 dB; identical images give infinity.
    const double mse = std::pow(cv::norm(a, b, cv::NORM_L2), 2) / double(a.total() * size_t(a.channels()));
    return 10.0 * std::log10(1.0 / mse);
}

cv::Mat toFloat(const cv::Mat& m8)
{
    cv::Mat f;
    m8.convertTo(f, CV_32FC3, 1.0 / 255.0);
    return f;
}

// Needs a current GL context before it starts.
void BM_NonLocalMeanVsOpenCV(benchmark::State& state)
{
    const Images images = noisyPhotoOfMegapixels(int(state.range(0)));
    TSFbo source(images.noisy8, GL_RGBA16F);
    // The upload and the construction of the denoiser come before the loop and stay out of the
    // measured time.
    GLNonLocalMean nlm;
    auto* gl = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    gl->initializeOpenGLFunctions();

    TSFbo result;
    double gpuSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        result = nlm.denoise(source, 0.04f, 0.03f, 0.04f, 0.f);
        // GL calls may return before the GPU is done; without this wait the clock would mostly
        // measure the submission.
        gl->glFinish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Supplies the time that UseManualTime() in the registration asks for.
        state.SetIterationTime(seconds);
        gpuSeconds += seconds;
    }
    gpuSeconds /= double(state.iterations());
    cv::Mat gpuOut = result.dataToMat(CV_32FC4, true, false);
    // Drops alpha, since psnr() needs the same channel count as the clean image.
    cv::cvtColor(gpuOut, gpuOut, cv::COLOR_RGBA2RGB);

    // h chosen for sigma 0.05 (12.75 of 255) on both luminance and colour.
    cv::Mat cvOut;
    // OpenCV runs once, outside the benchmark loop, so its time shows up only in the counters.
    const auto start = std::chrono::steady_clock::now();
    cv::fastNlMeansDenoisingColored(images.noisy8, cvOut, 10.f, 10.f, 7, 21);
    const double cvSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    state.counters["megapixels"] = double(images.clean.total()) / 1e6;
    state.counters["gpu_ms"] = gpuSeconds * 1e3;
    state.counters["opencv_ms"] = cvSeconds * 1e3;
    // Above 1 when the GPU denoiser is the faster one.
    state.counters["opencv_over_gpu"] = cvSeconds / gpuSeconds;
    state.counters["psnr_noisy"] = psnr(toFloat(images.noisy8), images.clean);
    state.counters["psnr_gpu"] = psnr(gpuOut, images.clean);
    state.counters["psnr_opencv"] = psnr(toFloat(cvOut), images.clean);
}

} // namespace

// The argument is the size in megapixels, and each size runs a single iteration.
BENCHMARK(BM_NonLocalMeanVsOpenCV)->Arg(1)->Arg(4)->Arg(12)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
