// Peak memory of saving a 36 MP 16-bit photo as a TIFF and as a PNG (each
// encoded in memory with its metadata, then stored), in turn each
// iteration. Counters: the peak each save adds to the resident memory it
// starts from ("tiff_peak_MB", "png_peak_MB") and their ratio
// ("tiff_over_png", the goal: at most 1). The manual time is the TIFF's.
#include "BenchSizes.h"
#include "ColorManagementSystem.h"
#include "ImageIOManager.h"
#include "ResidentMemory.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// The rocket photo at 36 MP, 16 bits, samples that are not 8-bit ones.
cv::Mat photo36()
{
    const cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    rgb.convertTo(rgb, CV_16U, 257.0);
    return resizedToMegapixels(rgb, 36);
}

struct Save
{
    double peakMB = -1;
    double seconds = 0;
};

// The peak resident memory the save adds, -1 when it fails or the kernel
// does not let the peak be reset.
Save save(const cv::Mat& image, const std::string& path, const std::map<std::string, std::string>& options)
{
    ColorManagementSystem cms;
    Zanther::FileInfo info;
    Save result;
    if (!zvtest::resetPeakResident())
        return result;
    const double before = zvtest::statusMB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const bool ok = ImageIOManager::saveFile(path, image, info, cms, options);
    result.seconds = timer.nsecsElapsed() * 1e-9;
    if (ok)
        result.peakMB = zvtest::statusMB("VmHWM") - before;
    return result;
}

void BM_SavePeakMemory(benchmark::State& state)
{
    const cv::Mat image = photo36();
    QTemporaryDir dir;
    const std::string tiff = dir.filePath("photo.tif").toStdString(), png = dir.filePath("photo.png").toStdString();
    double tiffPeak = 0, pngPeak = 0;
    for (auto _ : state) {
        const Save p = save(image, png, {{"IMAGE_FORMAT", "PNG"}, {"PNG_BITDEPTH", "16 bits"}});
        const Save t = save(image, tiff, {{"IMAGE_FORMAT", "TIFF"}, {"TIFF_BITDEPTH", "16 bits"}});
        if (p.peakMB < 0 || t.peakMB < 0) {
            state.SkipWithError("a save failed, or the peak cannot be reset");
            break;
        }
        tiffPeak = std::max(tiffPeak, t.peakMB);
        pngPeak = std::max(pngPeak, p.peakMB);
        state.SetIterationTime(t.seconds);
    }
    state.counters["tiff_peak_MB"] = tiffPeak;
    state.counters["png_peak_MB"] = pngPeak;
    state.counters["tiff_over_png"] = pngPeak > 0 ? tiffPeak / pngPeak : 0.0;
}

BENCHMARK(BM_SavePeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
